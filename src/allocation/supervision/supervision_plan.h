// Who supervises which break in which zone: the PN records, and what follows from them.
#pragma once

#include "allocation/timetables/element_grid.h"

namespace kadro::allocation {

struct Supervision {
    std::string zone;
    WeekTime time;  ///< The period that follows the break.
    std::string teacher;

    bool operator==(const Supervision&) const = default;
};

/// Of all zones in file order, without the breaks that nobody supervises. Keys are not trimmed.
std::vector<Supervision> supervisions_collect(const records::RecordTable& data);

/// Of the zone with this head; empty for nobody.
std::string break_teacher_get(const records::RecordTable& data, int zone, WeekTime time);
/// An empty key frees the break. The records behind the zone may move.
void break_teacher_set(records::RecordTable& data, int zone, WeekTime time,
                       std::string_view teacher);
/// For a time that is no break: its slot is emptied, and a record left with nothing in it goes.
void break_slot_remove(records::RecordTable& data, int zone, WeekTime time);
/// The days and periods stay in their slots.
void zone_teachers_clear(records::RecordTable& data, int zone);

/// The breaks of a zone that need supervision, each with its points of five minutes.
std::map<WeekTime, int> zone_breaks(const records::Workspace& workspace, int zone);

/// By teacher's key, the points of all his breaks. Counted whenever asked, so never out of date.
std::map<std::string, int> teacher_points_recount(const records::Workspace& workspace);
/// The most points that the teacher with this head may have in a week.
int teacher_points_maximum(const records::RecordTable& data, int teacher);

/// The eight weights of record D1. One of 99 turns its rule into an exclusion.
struct SupervisionWeights {
    static constexpr int excluding = 99;

    int next_to_lesson = 2;
    int lesson_in_zone = 10;
    int after_last_lesson = 50;
    int next_to_forbidden = 10;
    int per_excess_point = 10;
    int consecutive_breaks = 5;
    int per_request_step = 30;
    int inside_double = 5;
};

/// All 0 until the user has opened the form.
SupervisionWeights supervision_weights_load(const records::RecordTable& data);
void supervision_weights_store(records::RecordTable& data, const SupervisionWeights& weights);

/// The place of a zone that no room gives one.
inline constexpr char unknown_location = '.';

struct ZoneRooms {
    /// Also when the weights make rooms needless.
    bool sufficient = false;
    char location = unknown_location;  ///< Of its last room.
    bool scattered = false;            ///< Its rooms lie in several places.
};

/// With a blank key: of any zone.
ZoneRooms zone_rooms_find(const records::RecordTable& data, std::string_view zone);
bool room_zone_match(const records::RecordTable& data, int room, std::string_view zone);

}  // namespace kadro::allocation
