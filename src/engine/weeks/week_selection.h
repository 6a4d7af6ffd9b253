// The user's choice of the weeks whose timetable the grids show.
#pragma once

namespace kadro::engine {

struct Model;

// Days are school days. In a timetable that is periodic but not dated they are week types, 1 = A.

/// Chooses the week in which `day` lies, and applies the choice.
void week_select_from_day(Model& model, int day);

/// Chooses a range, and applies the choice. A `first` below 1 is the first school day; a `last`
/// before it makes the range one week long.
void week_select_range(Model& model, int first, int last);

/// Brings the grids and the periods' `no_school` marks to what the user chose; to the first week
/// when nothing was chosen yet; to the whole year when all weeks are alike. Call it after anything
/// that passes over the week sets, before the timetable is shown.
void week_selection_apply(Model& model);

}  // namespace kadro::engine
