/*
 * Compares edited requests with the other records they concern, and adjusts those records or tells
 * the user. The free block of a class or teacher is loaded with period numbers as shown and stored
 * with the opposite shift, so the two functions belong together. Most other checks walk the week
 * through periods_count with a condition of their own. The review of a zone needs its requests
 * from before and after the edit, because it acts on the differences.
 */
#include "records/requests/request_effects.h"

#include <algorithm>
#include <set>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/placements.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "records/entry/deletion_followers.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/placement_table.h"
#include "records/requests/element_requests.h"
#include "records/requests/messages.h"
#include "records/requests/request_printout.h"
#include "records/validation/clean_up.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

// Thirty periods are reported in boxes of twelve, twelve and six.
constexpr std::size_t most_reported_periods = 12;

// Every head that is not a class is taken for a teacher, so callers must pass one of the two.
std::string_view block_code(const DataRecord& head) {
    return head.is(class_head::code) ? class_reference::code : teacher_duties::code;
}

/// Copies the block, with its two periods moved by `shift`.
void block_copy(const DataRecord& from, DataRecord& to, int shift) {
    // A blank period stays blank instead of turning into the bare shift. The result does not go
    // below zero: a period 1 moved by -2 becomes 0.
    for (const Field period : {free_block::first_period, free_block::last_period})
        to.set(period,
               from.is_blank(period)
                   ? ""
                   : number_left_format(std::max(from.number(period) + shift, 0), period.width));
    to.set(free_block::days, from.text(free_block::days));
}

/// The periods of the week for which `holds(day, period)`.
int periods_count(const TimeRequests& requests, auto holds) {
    // The condition yields true or false, which adds one or nothing; days and periods both start
    // at 1.
    int count = 0;
    for (int day = 1; day <= requests.days(); ++day)
        for (int period = 1; period <= requests.periods_per_day(); ++period)
            count += holds(day, period);
    return count;
}

/// Day and period of every placed lesson of an element.
std::set<std::pair<int, int>> placed_times(Workspace& workspace, const DataRecord& element) {
    workspace.record_flags_rebuild();
    const RecordTable& data = workspace.data();
    // The set keeps one entry for lessons placed at the same time, and its order, by day and then
    // by period, becomes the order of the report.
    std::set<std::pair<int, int>> times;
    for (const int lesson : active_heads(workspace, ElementKind::lesson)) {
        if (!lesson_elements_collect(data, ElementKind{element.letter()}, lesson)
                 .contains(element.text(entity_head::key)))
            continue;
        const PlacementTable table = lesson_placements_unpack(data, lesson).value();
        for (const Placement& placement : table.placements)
            if (placement.placed())
                times.emplace(placement.day, placement.period);
    }
    return times;
}

}  // namespace

DataRecord free_block_load(const Workspace& workspace, int element) {
    const RecordTable& data = workspace.data();
    DataRecord block;
    // The shown number of period 0 serves as the shift. If it is -1, a stored period 3 is loaded
    // as 2.
    block_copy(data.entity_record(element, block_code(data[element])), block,
               workspace.settings().period_shown(0));
    return block;
}

void free_block_store(Workspace& workspace, int element, const DataRecord& block) {
    // Both sides hold shown numbers, so an unchanged block is recognised and nothing is written.
    if (block == free_block_load(workspace, element))
        return;
    std::vector<DataRecord> entity = workspace.data().entity_read(element);
    const std::string_view code = block_code(entity.front());
    auto record = std::find_if(entity.begin(), entity.end(),
                               [&](const DataRecord& each) { return each.is(code); });
    if (record == entity.end()) {
        // The new record goes before the first one with another letter or a higher type, which
        // keeps the types in order: type 3 goes between 2 and 4.
        const auto behind = std::find_if(entity.begin(), entity.end(), [&](const DataRecord& each) {
            return each.letter() != code.front() || each.type() > code;
        });
        // Inserting invalidates the old iterators, so the one returned for the new record is used
        // from here on.
        record = entity.emplace(behind, code);
    }
    block_copy(block, *record, workspace.settings().period_stored(0));
    // A record with nothing left in its body is dropped, including one inserted just above for an
    // empty block. Other data in the body keeps it.
    if (record->is_blank(DataRecord::body))
        entity.erase(record);
    workspace.data().entity_write(element, entity);
}

bool too_many_fixed_periods(const Workspace& workspace, int lesson, const TimeRequests& requests) {
    // Only weights on the periods themselves count, not those on parts of the day. For a lesson of
    // three periods, three wanted ones still fit and a fourth makes the result true.
    const int fixed = periods_count(requests, [&](int day, int period) {
        return requests.weight(day, period) == wanted_weight;
    });
    return fixed > workspace.data()[lesson].number(lesson_head::periods);
}

void afternoon_maximum_update(Workspace& workspace, int subject, const TimeRequests& requests) {
    const WeekGrid& week = workspace.week_grid();
    // Counts the afternoon periods that the subject may still use, after the weights of the day
    // and the half day are applied.
    const int available = periods_count(requests, [&](int day, int period) {
        return week.part(day, period) == DayPart::afternoon &&
               !is_forbidden(requests, week, day, period);
    });
    const int rules = workspace.data().entity_record_find(subject, subject_data::code);
    constexpr Field maximum = subject_data::max_afternoon_periods;
    // Without the test of the longest afternoon, a week that has no afternoons would also set the
    // maximum to 0. Subjects without a rules record are left alone, and nothing here raises the
    // maximum again.
    if (available == 0 && week.longest_afternoon() > 0 && rules != no_record)
        workspace.data().field_write(rules, maximum, number_left_format(0, maximum.width));
}

bool same_forbidden_times(const Workspace& workspace, const TimeRequests& a,
                          const TimeRequests& b) {
    const WeekGrid& week = workspace.week_grid();
    // The outcome for each period is compared, not the weights: forbidding a whole day equals
    // forbidding each of its periods. The loop takes its size from the first grid, so both must
    // cover the same week.
    return periods_count(a, [&](int day, int period) {
               return is_forbidden(a, week, day, period) != is_forbidden(b, week, day, period);
           }) == 0;
}

void zone_supervisions_review(Workspace& workspace, int zone, const TimeRequests& before,
                              const TimeRequests& after) {
    namespace duty = supervision_line;
    RecordTable& data = workspace.data();
    Console& console = workspace.console();
    const std::string zone_key(data[zone].text(entity_head::key));
    std::vector<std::string> lines;
    // From the back, so that a record that goes does not move the ones still to be seen.
    for (int at = data.entity_end(zone) - 1; at > zone; --at) {
        // Slots also go from last to first, and the record's code is tested again before each one,
        // since removing a slot can take the whole record away.
        for (int slot = duty::slot_count - 1; slot >= 0 && data[at].is(duty::code); --slot) {
            const DataRecord& record = data[at];
            const std::string teacher(record.text(duty::teacher(slot)));
            const int day = record.number(duty::day(slot));
            const int period = record.number(duty::period(slot));
            const int points = after.weight(day, period);
            // Empty slots and breaks whose length did not change need no report.
            if (key_blank_test(teacher) || day == 0 || points == before.weight(day, period))
                continue;
            // The name is put together before the slot it describes is removed.
            const std::string name = supervision_name(workspace, teacher, day, period, zone_key);
            // A break that still has a length keeps its supervision: going from 10 to 15 reports
            // 15. Otherwise the break is gone and the slot goes with it.
            if (points > 0) {
                lines.push_back(console.message_line(request_msg::break_length_changed,
                                                     {.text = name, .numbers = {points}}));
                continue;
            }
            lines.push_back(console.message_line(request_msg::break_gone, {.text = name}));
            supervision_slot_remove(data, at, slot);
        }
    }
    if (lines.empty())
        return;
    // The lines were collected from the back, so they are turned round into the order of the
    // records before the list is cut.
    std::ranges::reverse(lines);
    if (lines.size() > most_named) {
        // With three changes over the limit, the last line gives the number 3.
        const int more = static_cast<int>(lines.size() - most_named);
        lines.resize(most_named);
        lines.push_back(
            console.message_line(request_msg::more_supervisions_changed, {.numbers = {more}}));
    }
    console.message_show(
        {.messages = {request_msg::supervisions_changed}, .kind = BoxKind::notice, .lines = lines});
}

void forbidden_placements_report(Workspace& workspace, int element, const TimeRequests& requests) {
    Console& console = workspace.console();
    std::vector<std::string> lines;
    for (const auto& [day, period] : placed_times(workspace, workspace.data()[element]))
        if (is_forbidden(requests, workspace.week_grid(), day, period))
            lines.push_back(console.message_line(
                request_msg::placed_in_forbidden_period,
                {.text = weekday_abbreviation(console, day) + '-' +
                         std::to_string(workspace.settings().period_shown(period))}));

    const CommandHold hold(console.commands());
    const WindowScope scope(console.windows());
    // Without a forbidden placement the loop does not run and no box appears.
    for (std::size_t first = 0; first < lines.size(); first += most_reported_periods) {
        const std::size_t end = std::min(first + most_reported_periods, lines.size());
        console.message_show(BoxRequest{.kind = BoxKind::show_only,
                                        .lines = {lines.begin() + first, lines.begin() + end}});
        // Each box stays until a key is pressed and is closed before the next one opens.
        console.key_wait();
        console.windows().text_window_close(window_slot::message);
    }
}

}  // namespace kadro::records
