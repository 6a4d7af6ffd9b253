/*
 * Adds up what the lessons take of one element's week, counts what the week offers, and writes the
 * lessons out by a format line. element_lessons_collect walks the record table and has
 * lesson_describe turn each lesson that counts into a SummaryLesson. That list goes to
 * menu1_summary_line_format together with the text from menu1_summary_format_get. Use and offer
 * are counted apart, and the caller joins them in one ElementSummary. The records are only read.
 */
#include "main_menu_1/summary/element_summary.h"

#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "records/lessons/lesson_queries.h"
#include "records/requests/element_requests.h"

#include <algorithm>

namespace kadro::main_menu_1 {
namespace {

using records::RecordTable;

// Four runs: two places for the periods, a colon, four places for the lesson number, and a comma.
constexpr std::string_view short_format = "HH:UUUU,";
/// A stored format that is blank this far counts as none.
constexpr std::size_t format_significant = 20;

/// The home room stands in where a line names no room.
std::string_view line_key(const DataRecord& line, ElementKind kind) {
    if (kind == ElementKind::room && line.is_blank(lesson_line::room))
        return line.text(lesson_line::home_room);
    // The kind must be one that a lesson line has a field for, since the result is dereferenced.
    return line.text(*records::lesson_line_field(kind));
}

// With several subjects in a lesson the tightest afternoon limit counts: 5 periods with limits of
// 3 and 2 leave 2 for the afternoon, so 3 must lie in the morning.
int morning_periods_needed(const RecordTable& data, int lesson, int periods) {
    int afternoons = periods;
    for (const std::string& key :
         records::lesson_elements_collect(data, ElementKind::subject, lesson)) {
        const DataRecord& limits =
            data.entity_record(data.element_find(ElementKind::subject, key), subject_data::code);
        // A blank limit is no limit, while a limit of 0 sends all periods to the morning. One
        // above the lesson's periods changes nothing, so the result cannot become negative.
        if (!limits.is_blank(subject_data::max_afternoon_periods))
            afternoons = std::min(afternoons, limits.number(subject_data::max_afternoon_periods));
    }
    return periods - afternoons;
}

// A blank field of the line is filled from the record that entity_record finds for the lesson. For
// a room the order is the line's room, its home room, then the same two of that record.
SummaryLesson lesson_describe(const RecordTable& data, int line, ElementKind summary_kind) {
    const DataRecord& head = data[data.entity_head(line)];
    const auto key = [&](ElementKind kind) {
        const std::string_view own = line_key(data[line], kind);
        return std::string(
            is_blank(own) ? line_key(data.entity_record(line, lesson_line::code), kind) : own);
    };
    // A room's summary counts the periods in the room where they are given: a lesson of 5 periods
    // with 2 in the room counts as 2, and with 0 there as 5.
    const int in_room = head.number(lesson_head::periods_in_room);
    return {.number = std::string(head.text(lesson_head::number)),
            .school_class = key(ElementKind::school_class),
            .teacher = key(ElementKind::teacher),
            .subject = key(ElementKind::subject),
            .room = key(ElementKind::room),
            .periods = summary_kind == ElementKind::room && in_room > 0
                           ? in_room
                           : head.number(lesson_head::periods)};
}

std::string run_text(const RecordTable& data, const SummaryLesson& lesson, std::string_view run) {
    const auto element = [&](ElementKind kind, const std::string& key) {
        const bool by_name = length_of(run) > key_width;
        return by_name ? std::string(data[data.element_find(kind, key)].text(entity_head::name))
                       : key;
    };
    if (run.front() == element_summary_letter::periods)
        return decimal_format_blanked(lesson.periods, length_of(run));
    // The format's letters are the values of ElementKind, so the cast picks the field. A character
    // that matches no case is copied as it stands, which is how colons and commas get through.
    switch (const auto kind = static_cast<ElementKind>(run.front())) {
    case ElementKind::lesson: return lesson.number;
    case ElementKind::school_class: return element(kind, lesson.school_class);
    case ElementKind::teacher: return element(kind, lesson.teacher);
    case ElementKind::subject: return element(kind, lesson.subject);
    case ElementKind::room: return element(kind, lesson.room);
    default: return std::string(run);
    }
}

std::string lesson_text(const RecordTable& data, const SummaryLesson& lesson,
                        std::string_view format) {
    std::string text;
    while (!format.empty()) {
        // A run is one character repeated; at the end of the format find_first_not_of gives npos
        // and substr takes the rest. A run has at least one character, so the loop ends.
        const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
        text += padded(run_text(data, lesson, run), length_of(run));
        format.remove_prefix(run.size());
    }
    return text;
}

}  // namespace

// `available` stays at zero here, so overbooked() means nothing until the caller has filled it.
ElementSummary element_lessons_collect(const RecordTable& data, int element) {
    const auto kind = static_cast<ElementKind>(data[element].letter());
    const std::string_view key = data[element].text(entity_head::key);
    ElementSummary summary;
    for (int at = 0; at < data.count(); ++at) {
        // The line itself must name the element; the fallback of lesson_describe to another record
        // plays no part in the match.
        if (!data[at].is(lesson_line::code) || line_key(data[at], kind) != key)
            continue;
        if (!has_flag(data[data.entity_head(at)], records::RecordFlag::excluded)) {
            SummaryLesson lesson = lesson_describe(data, at, kind);
            summary.used.all += lesson.periods;
            summary.used.mornings += morning_periods_needed(data, at, lesson.periods);
            // The sums already hold the lesson, so a full list costs only its display: of 100
            // lessons the first 97 and the hundredth are listed.
            if (summary.lessons.size() < max_listed_lessons)
                summary.lessons.push_back(std::move(lesson));
            else
                summary.lessons.back() = std::move(lesson);
        }
        // Going on from the lesson's end counts it once, even if the element stands in several of
        // its lines.
        at = data.entity_end(at);
    }
    return summary;
}

// Morning periods are in both counts, so `mornings` is a part of `all` and not an addition to it.
PeriodCount menu1_element_availability(const records::TimeRequests& requests,
                                       const records::WeekGrid& week) {
    PeriodCount available;
    for (int day = 1; day <= week.days; ++day) {
        for (int period = 1; period <= week.periods; ++period) {
            const DayPart part = week.part(day, period);
            if (part == DayPart::none || is_forbidden(requests, week, day, period))
                continue;
            ++available.all;
            available.mornings += part == DayPart::morning ? 1 : 0;
        }
    }
    return available;
}

int summary_format_position(ElementKind kind) {
    if (kind == ElementKind::school_class)
        return summary_format::class_position;
    return kind == ElementKind::teacher ? summary_format::teacher_position
                                        : summary_format::room_position;
}

std::string menu1_summary_format_get(const RecordTable& data, ElementKind kind) {
    const std::string_view stored = data[summary_format_position(kind)].text(summary_format::text);
    return std::string(is_blank(stored.substr(0, format_significant)) ? short_format
                                                                      : trimmed_right(stored));
}

std::vector<std::string> menu1_summary_line_format(const RecordTable& data,
                                                   std::span<const SummaryLesson> lessons,
                                                   std::string_view format, int width) {
    std::vector<std::string> lines;
    for (const SummaryLesson& lesson : lessons) {
        // A lesson is taken to be as long as its format, and the blank after it is not tested.
        // With a format of 8 and a width of 60, six lessons make 54 characters and a seventh would
        // reach 62, so it starts a new line. A format wider than the line still gets one lesson
        // per line.
        if (lines.empty() || length_of(lines.back()) + length_of(format) > width)
            lines.emplace_back();
        lines.back() += lesson_text(data, lesson, format) + ' ';
    }
    return lines;
}

}  // namespace kadro::main_menu_1
