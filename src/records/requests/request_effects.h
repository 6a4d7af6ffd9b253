// What an element's time requests mean for its other records, and for its stored timetable.
#pragma once

#include "data_format/data_record.h"
#include "records/requests/time_requests.h"

namespace kadro::records {

class Workspace;

/// A record whose only content is the `free_block` of a class or teacher, in the school's own
/// period numbers.
DataRecord free_block_load(const Workspace& workspace, int element);

/// Creates or drops the record that holds the block, as needed.
void free_block_store(Workspace& workspace, int element, const DataRecord& block);

/// Whether more periods are fixed than the lesson has.
bool too_many_fixed_periods(const Workspace& workspace, int lesson, const TimeRequests& requests);

/// A subject that is barred from every afternoon period gets an afternoon maximum of 0.
void afternoon_maximum_update(Workspace& workspace, int subject, const TimeRequests& requests);

bool same_forbidden_times(const Workspace& workspace, const TimeRequests& a, const TimeRequests& b);

/// After a zone's breaks were edited: a supervision whose break is gone is taken off, and one whose
/// break changed its length is named, with the points it counts now.
void zone_supervisions_review(Workspace& workspace, int zone, const TimeRequests& before,
                              const TimeRequests& after);

/// Tells the user of every forbidden period in which a lesson of the class or teacher is placed.
void forbidden_placements_report(Workspace& workspace, int element, const TimeRequests& requests);

}  // namespace kadro::records
