// The way between an element's records and its time requests. `element` is its head's position.
#pragma once

#include <string>
#include <vector>

#include "data_format/entity.h"
#include "records/requests/time_requests.h"

namespace kadro::records {

class RecordTable;
class WeekGrid;
class Workspace;

TimeRequests time_requests_load(const Workspace& workspace, int element,
                                RequestLines which = RequestLines::lessons);

/// Replaces the element's lines, unless they already say the same. Later records may move. False,
/// and nothing changed, when the data file is full.
bool time_requests_store(RecordTable& data, int element, const TimeRequests& requests,
                         RequestLines which = RequestLines::lessons);

/// How many requests the user set, as the questions before a deletion say it: a zone's supervised
/// breaks one by one, the requests of any other element as they were entered, so that a range of
/// periods counts once.
int time_requests_count(const TimeRequests& requests, ElementKind kind);

/// Asks before requests are deleted, with lines that say what goes; refuses in view-only mode.
bool deletion_confirmed(Workspace& workspace, std::vector<std::string> lines = {});

/// After that question, deletes the time requests of every element of a kind, and unfixes lessons.
/// The teachers' requests for supervised breaks stay.
void time_requests_delete_all(Workspace& workspace, ElementKind kind);

/// The negative weight of the whole day, or of the half of it in which the period lies, whichever
/// is lower; else 0.
int negative_part_weight(const TimeRequests& requests, const WeekGrid& week, int day, int period);

/// Whether the period must stay free, by its own weight or by that of its part of the day.
bool is_forbidden(const TimeRequests& requests, const WeekGrid& week, int day, int period);

}  // namespace kadro::records
