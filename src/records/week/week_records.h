// The week grid's way back into the header records.
#pragma once

namespace kadro::records {

class RecordTable;
class WeekGrid;

/// Writes C1 to C7 from the grid. When no day reaches the last period, the day becomes shorter, in
/// B3 and in the grid. Normalise the header records afterwards.
void week_grid_record_build(RecordTable& data, WeekGrid& week);

}  // namespace kadro::records
