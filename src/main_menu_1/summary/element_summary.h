// What the lesson summary says of one class, teacher or room: its lessons, the periods that they
// take, and the periods that it has for them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data_format/entity.h"

namespace kadro::records {
class RecordTable;
class TimeRequests;
class WeekGrid;
}  // namespace kadro::records

namespace kadro::main_menu_1 {

/// The letters of a summary's format line, in their internal form.
namespace element_summary_letter {
inline constexpr char periods = 'H';
/// Lesson number, class, teacher, room and subject.
inline constexpr std::string_view kinds = "UKLRF";
}  // namespace element_summary_letter

/// More lessons than this count in the sums; each of them in turn takes the last place of the list.
inline constexpr std::size_t max_listed_lessons = 98;

struct PeriodCount {
    int all = 0;
    int mornings = 0;

    bool operator==(const PeriodCount&) const = default;
};

struct SummaryLesson {
    std::string number;
    std::string school_class;
    std::string teacher;
    std::string subject;
    std::string room;
    int periods = 0;
};

struct ElementSummary {
    std::vector<SummaryLesson> lessons;
    /// `mornings` are the periods that the subjects do not allow in the afternoon.
    PeriodCount used;
    PeriodCount available;

    bool overbooked() const {
        return available.all < used.all || available.mornings < used.mornings;
    }
};

/// The lessons and the periods used of the element at a head. Excluded lessons are left out.
ElementSummary element_lessons_collect(const records::RecordTable& data, int element);

/// The periods of the week that the requests do not forbid.
PeriodCount menu1_element_availability(const records::TimeRequests& requests,
                                       const records::WeekGrid& week);

/// The header record that holds the format of a class's, teacher's or room's lessons.
int summary_format_position(ElementKind kind);

/// That format, or a short one when it is blank.
std::string menu1_summary_format_get(const records::RecordTable& data, ElementKind kind);

/// The lessons written by the format, as many to a line as the width holds. A run of H, U, K, L, F
/// or R stands for periods, number, class, teacher, subject or room; a run of more than five for
/// the element's name.
std::vector<std::string> menu1_summary_line_format(const records::RecordTable& data,
                                                   std::span<const SummaryLesson> lessons,
                                                   std::string_view format, int width);

}  // namespace kadro::main_menu_1
