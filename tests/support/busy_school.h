// A small school whose classes are busy in every period, for the tests of a series of runs.
#pragma once

#include "support/school_builder.h"

namespace kadro {

/// Four classes over three mornings of four periods, and two of their teachers busy in every
/// period; there are double periods, a coupling and one laboratory. 5C's last lesson has the given
/// number of periods: with 4, 5C has one period more than the week, and the runs differ in what
/// they leave out.
SchoolBuilder busy_school(int last_periods_of_5c = 3);

/// Its lessons are numbered from 1 to this.
inline constexpr int busy_school_lessons = 15;

}  // namespace kadro
