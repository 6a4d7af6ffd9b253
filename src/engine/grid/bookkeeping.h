// What a new lesson means for the half-days that a class or teacher is to have free.
#pragma once

#include "engine/model/model.h"

namespace kadro::engine {

/// Runs after a cell of the element was written: closes the other half of the day for option H and,
/// in an optimisation, calls `requests_check`.
void element_bookkeeping(Model& model, Attendee& element, PeriodIndex period);

/// Class option F: spends the class's hard requests without a fixed day on the days before and
/// after that of `period`.
void neighbour_days_free(Model& model, ClassRecord& school_class, PeriodIndex period);

/// Blocks the empty cells of every half-day that is marked as kept free.
void blocked_cells_apply(Model& model, Attendee& element);

/// Fixes the element's requests without a fixed day to days as soon as there is no room for one
/// more. Returns false when a request fixed by this call found no day.
bool requests_check(Model& model, Attendee& element);

}  // namespace kadro::engine
