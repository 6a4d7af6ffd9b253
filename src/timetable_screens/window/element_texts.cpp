/*
 * Builds the descriptive texts that accompany an element or a lesson: separator names, free texts,
 * validity labels, titles and counters. Both forms of `element_texts_collect` start with the
 * separator names and then pass the free texts one by one to `free_text_add`, which sorts them
 * into title and further lines. The validity rule is derived from the fixed columns of the
 * validity label. The counter texts share `counter_text`, which takes their labels from the
 * messages.
 */
#include "timetable_screens/window/element_texts.h"

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/cell_text.h"
#include "timetable_screens/window/lesson_lines.h"
#include "timetable_screens/window/messages.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

using engine::Model;

constexpr std::size_t most_text_lines = 17;
constexpr int validity_label_width = 28;
constexpr int validity_dates_column = 10;
constexpr Field separator_key{.column = 4, .width = 4};

/// With the names of the last separator that stands before a head record, if it is of its kind.
ElementTexts separator_names(const engine::RecordStore& store, engine::RecordIndex head) {
    // The binary search needs the heads in ascending order.
    const std::vector<engine::RecordIndex>& heads = store.heads();
    // The walk goes backwards from the head just before the given one. It ends at the first
    // separator, at a head with another letter, or at the start of the store; without a separator
    // the names stay empty.
    for (auto before = std::ranges::lower_bound(heads, head); before != heads.begin();) {
        const DataRecord& record = store[*--before];
        if (record.letter() != store[head].letter())
            break;
        if (record.character(entity_head::key) == separator_mark)
            return {.short_name = std::string(trimmed_right(record.text(separator_key))),
                    .long_name = std::string(trimmed_right(record.text(entity_head::name))),
                    .title = {},
                    .lines = {}};
    }
    return {};
}

// Order matters to the caller: the first text that is not empty becomes the title, the next 17
// become lines, and later ones are dropped. Empty texts use up no place.
void free_text_add(ElementTexts& texts, std::string_view text) {
    if (text.empty())
        return;
    if (texts.title.empty())
        texts.title = text;
    else if (texts.lines.size() < most_text_lines)
        texts.lines.emplace_back(text);
}

std::string day_and_week_text(const SchoolCalendar& calendar, int number) {
    // A number beyond the calendar is taken as its last day; a day without a date gives an empty
    // text.
    const SchoolDay day = calendar.school_day(std::min(number, calendar.day_count()));
    return day.date ? date_short_text(*day.date) + '/' + decimal_format_blanked(day.week, 2) : "";
}

// Counts the occupied cells of the room's grid and adds the hidden uses, leaving out those whose
// lesson is marked as not valid.
int room_uses_count(const Model& model, const engine::RoomRecord& room) {
    const auto is_valid = [&](const engine::HiddenRoomUse& use) {
        return !model[use.lesson].has(engine::LessonFlag::not_valid);
    };
    const auto is_used = [](const engine::TimetableCell& cell) { return !cell.empty(); };
    return static_cast<int>(std::ranges::count_if(room.cells, is_used) +
                            std::ranges::count_if(room.hidden_uses, is_valid));
}

int unplaced_periods_count(const Model& model, const engine::ElementRecord& element) {
    int count = 0;
    for (const engine::LessonId lesson : element.lessons)
        count += model[lesson].periods_to_place;
    return count;
}

// The label is in the second line of the message: its first three columns, trimmed, stand before
// the count, so "TL " and 30 give "TL:30".
std::string counter_text(const Workbench& workbench, int message, int count) {
    constexpr int label_line = 2;
    const std::string label = workbench.console().message_text_copy(message, label_line);
    return std::string(trimmed(columns_of(label, 1, 3))) + ':' + std::to_string(count);
}

std::string period_counters_text(const Workbench& workbench, int periods, int unplaced) {
    return counter_text(workbench, window_msg::periods_counter, periods) + ' ' +
           counter_text(workbench, window_msg::unplaced_counter, unplaced);
}

}  // namespace

ElementTexts element_texts_collect(const Model& model, engine::ElementRef element) {
    const engine::ElementRecord* const record = model.element(element);
    if (record == nullptr)
        return {};
    ElementTexts texts = separator_names(model.store, record->record);
    // The group holds the records that belong to the element's head; records other than text lines
    // are passed over.
    for (const DataRecord& line : model.store.group(record->record))
        if (line.is(text_line::code))
            free_text_add(texts, trimmed_right(line.text(text_line::text)));
    return texts;
}

ElementTexts element_texts_collect(const Model& model, engine::CellLesson lesson,
                                   engine::ElementRef viewer) {
    // The viewer has to be a class, a teacher or a room, because the test of the lines below needs
    // an element with a grid.
    if (!lesson.lesson || model.grid_element(viewer) == nullptr)
        return {};
    ElementTexts texts = separator_names(model.store, model[lesson.lesson].record);
    const std::vector<LessonLine> lines = lesson_lines_read(model, model[lesson.lesson]);
    for (const LessonLine& line : lines)
        if (line_concerns(model, lines, line, viewer, lesson.slot))
            free_text_add(texts, line.text);
    // The text of the first line speaks for all who have none of their own.
    if (texts.title.empty() && !lines.empty())
        free_text_add(texts, lines.front().text);
    return texts;
}

// Week types go to the column of their number: types 1 and 3 give "A C", with a blank where B is
// missing. Periodic and dated are independent of each other; with neither, the label stays blank,
// which `lesson_validity_rule` relies on.
std::string lesson_validity_label(const Model& model, const engine::LessonRecord& lesson) {
    const engine::WeekContext& weeks = model.descriptor(lesson).weeks;
    std::string label(validity_label_width, ' ');
    if (lesson.has(engine::LessonFlag::periodic))
        for (int type = 1; type <= model.calendar.week_type_count(); ++type)
            if ((weeks.week_types & week_type_bit(type)) != 0)
                text_place(label, type, std::string{static_cast<char>('A' + type - 1)});
    if (lesson.has(engine::LessonFlag::dated))
        text_place(label, validity_dates_column,
                   day_and_week_text(model.calendar, weeks.first_day) + '-' +
                       day_and_week_text(model.calendar, weeks.last_day));
    return label;
}

std::string lesson_validity_rule(const Model& model, const engine::LessonRecord& lesson) {
    std::string label = lesson_validity_label(model, lesson);
    if (is_blank(label))
        return {};
    // Squeezing would push letters and dates together, so two rule characters go into columns 8
    // and 9 between them. This must happen before the squeeze, while the dates still begin at
    // column 10.
    if (lesson.has(engine::LessonFlag::periodic) && lesson.has(engine::LessonFlag::dated))
        text_place(label, validity_dates_column - 2, "──"_cp);
    // Squeeze first, replace after: the other way round, the blanks inside the label would become
    // rule characters too.
    return blanks_replace(blanks_squeeze(label), U'─'_cp);
}

std::string element_title_text(const Workbench& workbench, const engine::ElementRecord& element) {
    const char mark = element.has(engine::ElementFlag::print_mark) ? '+' : ' ';
    // A name equal to the key is left out, so that the key does not appear twice.
    const bool has_name = !element.name.empty() && element.name != element.key;
    return mark + as_shown(workbench, element.key) + (has_name ? ' ' + element.name : "");
}

std::string element_header_text(const Workbench& workbench, engine::ElementRef element) {
    const Model& model = workbench.model();
    const engine::GridElement* const grid = model.grid_element(element);
    if (grid == nullptr)
        return {};
    std::string text = (grid->has(engine::ElementFlag::print_mark) ? "+" : "") +
                       as_shown(workbench, grid->key) + ' ';
    // The conversion gives no id for a class or a teacher. These show their total and unplaced
    // periods, while a room shows its counted uses and, if above 0, its capacity.
    const auto room = element.as<engine::RoomId>();
    if (!room)
        return text + period_counters_text(workbench, grid->total_periods,
                                           unplaced_periods_count(model, *grid));
    text +=
        counter_text(workbench, window_msg::periods_counter, room_uses_count(model, model[room]));
    if (model[room].capacity > 0)
        text += ' ' + counter_text(workbench, window_msg::capacity_counter, model[room].capacity);
    return text;
}

std::string lesson_counters_text(const Workbench& workbench, const engine::LessonRecord& lesson) {
    // Each number stands at the front of three places, so that the labels keep their columns.
    constexpr int number_width = 3;
    const auto counter = [&](int message, int count) {
        const std::string text = counter_text(workbench, message, count);
        // The padding depends on the digits: "TL:3" has 4 - 1 + 3 = 6 places and "TL:30" has 5 - 2
        // + 3 = 6, so the next label starts at the same column.
        return padded(text, length_of(text) - length_of(std::to_string(count)) + number_width);
    };
    return counter(window_msg::periods_counter, lesson.periods) + ' ' +
           counter(window_msg::unplaced_counter, lesson.periods_to_place);
}

}  // namespace kadro::timetable_screens
