// Making one lesson of two, and single lessons of a coupling.
#pragma once

#include "records/table/record_table.h"

namespace kadro::allocation {

/// Moves the other lesson's lines into this one; all else of the other is dropped. Gives the head
/// of the result, or `no_record` when the data file is full.
int lessons_merge(records::RecordTable& data, int lesson, int other);

/// Puts a lesson for each teacher and each of his classes in the coupling's place. Lines without a
/// teacher and the placements are dropped. False when the data file is full.
bool coupling_dissolve(records::RecordTable& data, int lesson);

}  // namespace kadro::allocation
