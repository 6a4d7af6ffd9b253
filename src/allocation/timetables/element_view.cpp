/*
 * Gathers what a week's window shows and draws it. The constructor merges the lessons and requests
 * of the view's elements and notes the current lesson's periods and the supervised breaks; after
 * that, lesson_at decides which lesson stands for a cell, and text, symbol and colour all follow
 * from its answer. Nothing gathered is refreshed later, so a change of the data needs a new
 * ElementWeek. Only the choice among colliding lessons can change in between.
 */
#include "allocation/timetables/element_view.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/lessons/lesson_numbers.h"
#include "allocation/supervision/supervision_plan.h"
#include "allocation/timetables/placing.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "records/dictionary/letter_table.h"
#include "records/entry/chosen_day.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/placement_table.h"
#include "records/requests/element_requests.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::no_record;

constexpr int first_cell_row = 3;
constexpr int first_cell_column = 5;

// Number and symbol are missing here because cell_text deals with them itself.
constexpr std::pair<CellContent, ElementKind> shown_kinds[] = {
    {CellContent::school_class, ElementKind::school_class},
    {CellContent::teacher, ElementKind::teacher},
    {CellContent::room, ElementKind::room},
    {CellContent::subject, ElementKind::subject}};

// A lesson is found by its number, and the other kinds by their key.
int head_of(const RecordTable& data, const Element& element) {
    return element.kind == ElementKind::lesson ? lesson_find(data, element.key)
                                               : data.element_find(element.kind, element.key);
}

}  // namespace

Field cell_format_field(ElementKind kind) {
    return kind == ElementKind::school_class ? load_settings::class_cells
           : kind == ElementKind::teacher    ? load_settings::teacher_cells
                                             : load_settings::room_cells;
}

// The first digit picks the content and the second the width; one out of range leaves the default,
// a symbol or a width of 1. The width is then cut so that the periods fit in 70 columns: "35" asks
// for teachers in 5 columns, but with 20 periods gets 70 / 20 = 3.
CellFormat cell_format_load(const records::Workspace& workspace, ElementKind kind) {
    constexpr int widest_row = 70;
    const std::string_view digits =
        workspace.data()[load_settings::position].text(cell_format_field(kind));
    CellFormat format;
    if (digits[0] >= static_cast<char>(CellContent::number) &&
        digits[0] <= static_cast<char>(CellContent::symbol))
        format.content = CellContent{digits[0]};
    if (const int width = digits[1] - '0';
        width >= CellFormat::narrowest && width <= CellFormat::widest)
        format.width = width;
    // The lower limit of 1 keeps a week without periods from dividing by zero.
    const int widest = format.content == CellContent::symbol
                           ? CellFormat::widest_symbol
                           : widest_row / std::max(workspace.week_grid().periods, 1);
    format.width = std::min(format.width, widest);
    return format;
}

std::string cell_element_key(const RecordTable& data, const CellLesson& lesson, ElementKind view,
                             ElementKind wanted) {
    if (wanted == ElementKind::room)
        return lesson.room;
    int line = lesson.line;
    // A teacher's or room's line can stand for several classes; a cell has space for one.
    if (view != ElementKind::school_class && wanted == ElementKind::school_class)
        return line_first_class(data, line);
    // Seen from a class, the teacher or subject may stand on another line than the class's own, so
    // the first of its teacher lines decides. Without such a line the own one is used.
    if (view == ElementKind::school_class && wanted != view) {
        const std::vector<int> lines =
            class_teacher_lines(data, lesson.lesson, data[line].text(lesson_line::school_class));
        line = lines.empty() ? line : lines.front();
    }
    // value() throws for a kind that has no field in a lesson line, so `wanted` must be one that
    // has.
    return std::string(data[line].text(records::lesson_line_field(wanted).value()));
}

// The lesson is looked up through data_, which must therefore stay declared before
// current_lesson_. The flags are rebuilt before the first element_add, since the grids depend on
// them.
ElementWeek::ElementWeek(records::Workspace& workspace, const ElementView& view)
    : workspace_(workspace), data_(workspace.data()), view_(view),
      current_lesson_(lesson_find(data_, view.current_lesson)) {
    workspace.record_flags_rebuild();
    element_add(view.element);
    // The order sets the priority of the requests, as the first one for a cell stays: the lesson's
    // own, its subjects', its teachers' and then its classes'. If the lesson asks for a period
    // that a teacher refuses, the cell shows '+'.
    if (view.element.kind == ElementKind::lesson && current_lesson_ != no_record) {
        for (const std::string& subject :
             lesson_elements_collect(data_, ElementKind::subject, current_lesson_))
            element_add({ElementKind::subject, subject});
        for (const Element& attendee : lesson_attendees(data_, current_lesson_))
            element_add(attendee);
    }
    // An empty room is stored too: the key alone tells that the lesson has the period, and
    // cell_symbol_get reads the blank as a missing room.
    if (current_lesson_ != no_record) {
        const std::size_t index = view.current_line_index;
        const records::PlacementTable table =
            lesson_placements_unpack(data_, current_lesson_).value();
        for (const records::Placement& placement : table.placements)
            if (placement.placed())
                own_periods_[{placement.day, placement.period}] =
                    index < placement.rooms.size() ? placement.rooms[index] : "";
    }
    if (view.shows_supervision)
        for (const Supervision& supervision : supervisions_collect(data_))
            if (records::keys_equal(supervision.teacher, view.element.key))
                zones_[supervision.time] = supervision.zone;
}

/// A cell keeps the first request that any element has for it.
void ElementWeek::element_add(const Element& element) {
    // A lesson or subject brings only requests; the lessons in a lesson's view come from its
    // attendees.
    if (element.kind != ElementKind::lesson && element.kind != ElementKind::subject) {
        const ElementGrid own = element_grid_build(workspace_, element);
        for (const auto& [time, lessons] : own.cells())
            for (const CellLesson& lesson : lessons)
                grid_.add(time, lesson);
    }
    const int head = head_of(data_, element);
    if (head == no_record)
        return;
    const records::WeekGrid& week = workspace_.week_grid();
    const records::TimeRequests requests = time_requests_load(workspace_, head);
    for (int day = 1; day <= week.days; ++day) {
        for (int period = 1; period <= week.periods; ++period) {
            // The element's weight for the single period goes before the one from
            // negative_part_weight. A 0 is not stored, as it would shut out the request of an
            // element added later.
            const int own = requests.weight(day, period);
            if (const int weight =
                    own != 0 ? own : negative_part_weight(requests, week, day, period);
                weight != 0)
                requests_.try_emplace({day, period}, weight);
        }
    }
}

// The order is the chosen lesson, the current one, the first in the cell. The pointer leads into
// grid_, so it must not outlive this object.
const CellLesson* ElementWeek::lesson_at(WeekTime time) const {
    const std::span<const CellLesson> lessons = grid_.lessons(time);
    if (lessons.empty())
        return nullptr;
    // The index may run on past the end: with 3 lessons, 4 gives 4 % 3 = 1. An index of 0 counts
    // as no choice, which also keeps the initial value of chosen_ from applying to the first cell
    // of the week.
    if (chosen_.first == time && chosen_.second > 0)
        return &lessons[chosen_.second % lessons.size()];
    const auto own = std::find_if(lessons.begin(), lessons.end(), [&](const CellLesson& one) {
        return one.lesson == current_lesson_;
    });
    return own != lessons.end() ? &*own : &lessons.front();
}

int ElementWeek::request_at(WeekTime time) const {
    return requests_.contains(time) ? requests_.at(time) : 0;
}

std::string ElementWeek::zone_at(WeekTime time) const {
    return zones_.contains(time) ? zones_.at(time) : "";
}

// The first test that fits decides, so the order matters: a shared lesson in a class's view shows
// '&' even if it is the current one.
char ElementWeek::cell_symbol_get(WeekTime time) const {
    const CellLesson* const lesson = lesson_at(time);
    const bool is_own = own_periods_.contains(time);
    // On trial, '*' means that another lesson holds the teacher in this period, and '.' that he
    // would be free.
    if (is_own && view_.tries_current_lesson)
        return lesson && lesson->lesson != current_lesson_ ? '*' : '.';
    if (lesson && lesson->shared && view_.element.kind == ElementKind::school_class)
        return '&';
    // A period of the current lesson can be missing from the grid, as excluded lessons are left
    // out; the lesson's own view still shows it.
    if (lesson ? lesson->lesson == current_lesson_
               : is_own && view_.element.kind == ElementKind::lesson)
        return 'O';
    if (lesson && lesson_outside_week_test(workspace_, lesson->lesson))
        return '.';
    // A capital marks a lesson of more than one line.
    if (lesson)
        return records::lesson_line_count(data_, lesson->lesson) > 1 ? 'X' : 'x';

    // In a room's view, a point also shows where the current lesson is placed but its line has no
    // room.
    const bool lacks_room =
        view_.element.kind == ElementKind::room && is_own && is_blank(own_periods_.at(time));
    if (lacks_room || workspace_.week_grid().part(time.day, time.period) == DayPart::none)
        return '.';
    const int request = view_.shows_supervision ? 0 : request_at(time);
    return request < 0 ? '-' : request > 0 ? '+' : ' ';
}

// A cell without a lesson falls through to the symbol whatever the format, so requests and blocked
// periods show in all views.
std::string ElementWeek::cell_text(WeekTime time) const {
    const CellLesson* const lesson = lesson_at(time);
    if (lesson && view_.format.content == CellContent::number)
        return std::string(trimmed(data_[lesson->lesson].text(lesson_head::number)));
    for (const auto& [content, kind] : shown_kinds)
        if (lesson && content == view_.format.content)
            return cell_element_key(data_, *lesson, view_.element.kind, kind);
    return {cell_symbol_get(time)};
}

// All cells of the lesson under the cursor stand out together. The lesson's own colour, a digit
// from 0 to 7, is laid over either state; other characters leave it as it is.
Colour ElementWeek::colour_of(WeekTime time, const CellLesson* under_cursor) const {
    const CellLesson* const lesson = lesson_at(time);
    const bool stands_out = view_.shows_supervision
                                ? zones_.contains(time)
                                : lesson && under_cursor && lesson->lesson == under_cursor->lesson;
    const Colour colour = stands_out ? Colour::selected : Colour::normal;
    const char code = lesson ? data_[lesson->lesson].character(lesson_head::colour) : ' ';
    return code >= '0' && code <= '7' ? colour.coded(code) : colour;
}

CellPosition ElementWeek::position_of(WeekTime time) const {
    return {first_cell_row + time.day - 1,
            first_cell_column + (time.period - 1) * view_.format.width};
}

// Undoes position_of: at a width of 4, period 3 starts at column 5 + 2 * 4 = 13, and columns 13 to
// 16 all give (8 to 11) / 4 + 1 = 3. Places outside the cells go to the nearest edge. The upper
// limits are at least 1, since std::clamp needs them no lower than the lower ones.
WeekTime ElementWeek::time_at(CellPosition position) const {
    const records::WeekGrid& week = workspace_.week_grid();
    return {std::clamp(position.row - first_cell_row + 1, 1, std::max(week.days, 1)),
            std::clamp((position.column - first_cell_column) / view_.format.width + 1, 1,
                       std::max(week.periods, 1))};
}

void ElementWeek::draw(std::optional<WeekTime> cursor) const {
    Console& console = workspace_.console();
    const records::WeekGrid& week = workspace_.week_grid();
    const int width = view_.format.width;
    const char letter = letter_localize(console.texts(), letter_of(view_.element.kind),
                                        records::LetterClass::element_kind);
    // The row and height add up to 15 for any number of days, so the lower edge stays put: five
    // days start at row 9 with 6 rows, six at row 8 with 7. The extra row holds the period
    // numbers.
    console.windows().window_layout_open(
        view_.layout,
        {.slot = view_.slot,
         .row = 14 - week.days,
         .column = view_.column != 0 ? view_.column : -3,
         .height = week.days + 1,
         .width = first_cell_column - 2 + width * week.periods,
         .title = std::string{letter, ' '} + std::string(trimmed(view_.element.key))});

    const CellLesson* const under_cursor = cursor ? lesson_at(*cursor) : nullptr;
    for (int period = 1; period <= week.periods; ++period)
        console.window_text_show(decimal_format(workspace_.settings().period_shown(period), 1), 2,
                                 position_of({1, period}).column,
                                 cursor && cursor->period == period ? Colour::selected
                                                                    : Colour::highlight,
                                 TextFlow::cells);
    for (int day = 1; day <= week.days; ++day) {
        console.window_text_show(weekday_abbreviation(console, day), position_of({day, 1}).row, 2,
                                 Colour::highlight);
        for (int period = 1; period <= week.periods; ++period) {
            const WeekTime time{day, period};
            const CellPosition at = position_of(time);
            // One column is left blank between cells, except at a width of 1, where the text needs
            // it.
            console.field_show(cell_text(time), at.row, at.column, std::max(width - 1, 1),
                               colour_of(time, under_cursor),
                               width > 2 ? TextFlow::words : TextFlow::cells);
        }
    }
}

}  // namespace kadro::allocation
