/*
 * Converts between the request lines in an element's records and a TimeRequests grid, and answers
 * questions about that grid. Loading fills a grid sized by the settings; storing compares by
 * content first and replaces the lines only when something differs. Deleting works directly on the
 * records of every element of a kind. The last two functions combine a period's own weight with
 * the weights of its day and half day.
 */
#include "records/requests/element_requests.h"

#include <algorithm>

#include "data_format/lesson.h"
#include "data_format/placements.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/requests/messages.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int progress_row = 17;
constexpr int progress_column = 35;

/// The option letters that tie a lesson to its times.
constexpr std::string_view time_options = "BXZ";

// The enumerator's value is the letter of its records, so lines of the other sort stay.
void lines_erase(std::vector<DataRecord>& entity, RequestLines which) {
    std::erase_if(entity, [&](const DataRecord& record) {
        return record.letter() == static_cast<char>(which);
    });
}

// A lesson is tied to its times in two places, the option letters of its head and the fixed marks
// of its placement lines, and both are released. Options AXZ become A; marks other than fixed are
// kept.
void lesson_unfix(std::vector<DataRecord>& lesson) {
    std::string options{lesson.front().text(lesson_head::options)};
    if (std::erase_if(options, [](char letter) {
            return time_options.find(letter) != std::string_view::npos;
        }))
        lesson.front().set(lesson_head::options, options);

    for (DataRecord& record : lesson) {
        if (!record.is(placement_line::code))
            continue;
        for (int slot = 0; slot < placement_line::slot_count; ++slot)
            if (PlacementMark{record.character(placement_line::mark(slot))} == PlacementMark::fixed)
                record.clear(placement_line::mark(slot));
    }
}

}  // namespace

TimeRequests time_requests_load(const Workspace& workspace, int element, RequestLines which) {
    TimeRequests requests(workspace.settings().days, workspace.settings().periods_per_day);
    requests.lines_read(workspace.data().entity(element), which);
    return requests;
}

bool time_requests_store(RecordTable& data, int element, const TimeRequests& requests,
                         RequestLines which) {
    std::vector<DataRecord> entity = data.entity_read(element);
    // The stored lines are read into a grid of the same size, so that requests are compared by
    // what they mean and not by how the lines are written.
    TimeRequests stored(requests.days(), requests.periods_per_day());
    stored.lines_read(entity, which);
    if (stored == requests)
        return true;

    lines_erase(entity, which);
    const std::vector<DataRecord> lines = requests.lines(which);
    // The new lines go behind all remaining records of the element.
    entity.insert(entity.end(), lines.begin(), lines.end());
    return data.entity_write(element, entity);
}

int time_requests_count(const TimeRequests& requests, ElementKind kind) {
    if (kind != ElementKind::zone)
        return requests.requests_count();
    // Every weight other than zero counts as one here, so a zone day with the period weights 10, 0
    // and 15 adds two.
    int count = 0;
    for (int day = 1; day <= requests.days(); ++day) {
        for (int period = 1; period <= requests.periods_per_day(); ++period)
            count += requests.weight(day, period) != 0;
        for (const DayPart part : day_parts)
            count += requests.weight(day, part) != 0;
    }
    // Each negative weight adds at most one for each part of the day, however high its own count
    // is.
    for (const DayPart part : day_parts)
        for (int weight = lowest_request_weight; weight < 0; ++weight)
            count += requests.count(weight, part) > 0;
    return count;
}

// A refused change returns before the question is put, and any answer but yes means no.
bool deletion_confirmed(Workspace& workspace, std::vector<std::string> lines) {
    return !workspace.change_refused() &&
           workspace.console().message_show({.messages = {request_msg::delete_requests},
                                             .kind = BoxKind::no_preset,
                                             .lines = std::move(lines)}) == Answer::yes;
}

void time_requests_delete_all(Workspace& workspace, ElementKind kind) {
    if (!deletion_confirmed(workspace))
        return;

    Console& console = workspace.console();
    RecordTable& data = workspace.data();
    const WindowScope screen(console.windows(), whole_screen);
    const std::vector<int> heads = data.heads(kind);
    // The positions were collected once, and writing an entity can move the records behind it.
    // Going from last to first keeps the positions still to come valid.
    for (auto head = heads.rbegin(); head != heads.rend(); ++head) {
        console.field_show(data[*head].text(data.key_field(kind)), progress_row, progress_column,
                           key_width);
        std::vector<DataRecord> entity = data.entity_read(*head);
        lines_erase(entity, RequestLines::lessons);
        // Separators among the lessons are no lessons and have nothing to unfix.
        if (kind == ElementKind::lesson && !is_separator(entity.front()))
            lesson_unfix(entity);
        data.entity_write(*head, entity);
    }
    console.field_show("", progress_row, progress_column, key_width);
}

// The zero in the minimum hides positive weights: a whole day of -1 with a half of -3 gives -3,
// while a whole day of 2 outside both halves gives 0.
int negative_part_weight(const TimeRequests& requests, const WeekGrid& week, int day, int period) {
    const DayPart half = week.part(day, period);
    return std::min({0, requests.weight(day, DayPart::whole_day),
                     half == DayPart::none ? 0 : requests.weight(day, half)});
}

// A period with no weight of its own is still forbidden when its whole day or its half is.
bool is_forbidden(const TimeRequests& requests, const WeekGrid& week, int day, int period) {
    return requests.weight(day, period) == forbidden_weight ||
           negative_part_weight(requests, week, day, period) == forbidden_weight;
}

}  // namespace kadro::records
