// The columns of the records that store the timetable and the supervision plan.
#pragma once

#include <string_view>

#include "data_format/data_record.h"

namespace kadro {

/// Where a lesson lies: slots 0 to 2, one for each period and room group.
namespace placement_line {
inline constexpr std::string_view code = "PL";
inline constexpr int slot_count = 3;
inline constexpr int slot_width = 8;
inline constexpr Field contents{.column = 3, .width = 28};

constexpr Field whole_slot(int slot) {
    return {.column = 3 + slot * slot_width, .width = slot_width};
}
/// 1-7; blank or 0 in an empty slot.
constexpr Field day(int slot) {
    return {.column = 3 + slot * slot_width, .width = 1};
}
/// From 1, with a leading zero.
constexpr Field period(int slot) {
    return {.column = 4 + slot * slot_width, .width = 2};
}
constexpr Field room(int slot) {
    return {.column = 6 + slot * slot_width, .width = 5};
}
/// See PlacementMark.
constexpr Field mark(int slot) {
    return {.column = 27 + slot, .width = 1};
}
}  // namespace placement_line

enum class PlacementMark : char {
    none = ' ',
    fixed = 'X',
    shared = '&',  ///< the lesson may share its classes' period
    fixed_and_shared = 'x',
};

/// An older form of placement, of which only the rooms are kept up.
namespace two_slot_placement_line {
inline constexpr std::string_view code = "PM";
inline constexpr Field first_room{.column = 11, .width = 5};
inline constexpr Field second_room{.column = 25, .width = 5};
}  // namespace two_slot_placement_line

/// Who supervises a zone in which break: slots 0 to 2.
namespace supervision_line {
inline constexpr std::string_view code = "PN";
inline constexpr int slot_count = 3;
inline constexpr int slot_width = 8;

constexpr Field whole_slot(int slot) {
    return {.column = 3 + slot * slot_width, .width = slot_width};
}
constexpr Field day(int slot) {
    return {.column = 3 + slot * slot_width, .width = 1};
}
/// The period before which the break lies, with a leading zero.
constexpr Field period(int slot) {
    return {.column = 4 + slot * slot_width, .width = 2};
}
constexpr Field teacher(int slot) {
    return {.column = 6 + slot * slot_width, .width = 5};
}
}  // namespace supervision_line

}  // namespace kadro
