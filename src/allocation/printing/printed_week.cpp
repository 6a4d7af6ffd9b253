#include "allocation/printing/printed_week.h"

#include "allocation/qualifications/qualification.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "records/checks/element_lookup.h"
#include "records/entry/chosen_day.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/placement_table.h"
#include "records/requests/request_printout.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

/// What a cell field may show besides the elements, which go by the letters of their kinds.
namespace item {
constexpr char lesson_number = 'U';
constexpr char text = 'X';
constexpr char coupling = ')';
constexpr char lesson_group = '&';
}  // namespace item

/// Narrower cells have no room for the brackets round a supervised zone.
constexpr int bracketed_width = key_width + 2;

ElementGrid lesson_grid_build(const records::RecordTable& data, int lesson) {
    ElementGrid grid;
    if (const auto table = lesson_placements_unpack(data, lesson))
        for (const records::Placement& placement : table->placements)
            grid.add(
                {placement.day, placement.period},
                {.lesson = lesson, .line = data.entity_record_find(lesson, lesson_line::code)});
    return grid;
}

void field_write(GridCell& cell, const CellField& field, std::string_view text) {
    if (field.line <= std::ssize(cell.lines))
        text_place(cell.lines[field.line - 1], field.column, text);
}

GridCell filled_cell(const TimetableFormat& format, char fill) {
    return {std::vector(format.cell_lines, std::string(format.cell_width, fill))};
}

}  // namespace

std::string name_or_key(const records::RecordTable& data, ElementKind kind, std::string_view key) {
    const std::string_view name = records::element_name_get(data, kind, key);
    return std::string(trimmed_right(is_blank(name) ? key : name));
}

std::string_view printed_text_of(const records::RecordTable& data, int record) {
    const std::string_view text = data.entity_record(record, text_line::code).text(text_line::text);
    return text.starts_with('!') ? std::string_view() : trimmed_right(text);
}

PrintedWeek::PrintedWeek(const records::Workspace& workspace, const TimetableFormat& format,
                         int head, int print_day)
    : workspace_(workspace), data_(workspace.data()), format_(format), head_(head),
      print_day_(print_day), key_(data_[head].text(entity_head::key)) {
    if (format.kind == ElementKind::lesson)
        grid_ = lesson_grid_build(data_, head);
    else if (records::lesson_line_field(format.kind))
        grid_ = element_grid_build(workspace, {format.kind, key_});
    if (format.kind == ElementKind::teacher && format.shows_supervisions)
        supervisions_ = supervisions_collect(data_);
}

GridCell PrintedWeek::cell(WeekTime time, CouplingTable& couplings) const {
    if (format_.kind == ElementKind::zone)
        return zone_cell(time);
    GridCell cell = lesson_cell(time, couplings);
    cell.above = supervision_mark(time);
    return cell;
}

GridCell PrintedWeek::lesson_cell(WeekTime time, CouplingTable& couplings) const {
    const std::vector<CellLesson> lessons = lessons_at(time);
    if (lessons.empty())
        return filled_cell(format_, format_.fill);
    const std::vector<int> coupled = coupled_lessons(lessons);
    const std::optional<int> number =
        coupled.empty() ? std::nullopt : couplings.coupling_register(coupled);

    GridCell cell = filled_cell(format_, ' ');
    for (const CellField& field : format_.fields) {
        const std::string text = field_text(field, lessons.front(), time, number);
        field_write(cell, field, trimmed_right(columns_of(text, 1, field.width)));
    }
    return cell;
}

GridCell PrintedWeek::zone_cell(WeekTime time) const {
    const std::string teacher = break_teacher_get(data_, head_, time);
    GridCell cell = filled_cell(format_, ' ');
    if (is_blank(teacher))
        return cell;
    const CellField field = format_.fields.empty()
                                ? CellField{.width = key_width, .line = 1, .column = 1}
                                : format_.fields.front();
    std::string text = padded(teacher, key_width + 1);
    text += data_[data_.element_find(ElementKind::teacher, teacher)].text(entity_head::name);
    field_write(cell, field,
                printed_key(workspace_, columns_of(text, 1, std::max(field.width, key_width))));
    return cell;
}

std::string PrintedWeek::supervision_mark(WeekTime time) const {
    const auto found = std::ranges::find_if(supervisions_, [&](const Supervision& one) {
        return one.time == time && records::keys_equal(one.teacher, key_);
    });
    if (found == supervisions_.end())
        return {};
    std::string mark = printed_key(workspace_, trimmed(found->zone));
    if (format_.cell_width >= bracketed_width)
        mark = '<' + mark + '>';
    const int indent = format_.fields.empty() ? 0 : format_.fields.front().column - 1;
    return std::string(std::max(std::min(indent, format_.cell_width - length_of(mark)), 0), ' ') +
           mark;
}

std::vector<CellLesson> PrintedWeek::lessons_at(WeekTime time) const {
    std::vector<CellLesson> lessons;
    for (const CellLesson& placed : grid_.lessons(time))
        if (print_day_ == 0 || !lesson_outside_week_test(workspace_, placed.lesson))
            lessons.push_back(placed);
    return lessons;
}

/// Empty when the cell shows no coupling.
std::vector<int> PrintedWeek::coupled_lessons(const std::vector<CellLesson>& lessons) const {
    const CellLesson& shown = lessons.front();
    if (!shown.shared && lesson_line_count(data_, shown.lesson) <= 1)
        return {};
    if (format_.kind != ElementKind::school_class)
        return {shown.lesson};
    std::vector<int> heads;
    for (const CellLesson& placed : lessons)
        heads.push_back(placed.lesson);
    return heads;
}

std::string PrintedWeek::field_text(const CellField& field, const CellLesson& placed, WeekTime time,
                                    std::optional<int> coupling) const {
    switch (field.item) {
    case item::lesson_number:
        return std::string(trimmed(data_[placed.lesson].text(lesson_head::number)));
    case item::text: return std::string(printed_text_of(data_, placed.lesson));
    case item::coupling: return coupling ? std::to_string(*coupling) + ')' : "";
    case item::lesson_group: {
        const DataRecord& dates = data_.entity_record(placed.lesson, lesson_dates::code);
        if (!dates.is_blank(lesson_dates::lesson_group))
            return printed_key(workspace_, dates.text(lesson_dates::lesson_group));
        return element_text(ElementKind::school_class, {.number = 1, .width = field.width}, placed,
                            time);
    }
    default: return element_text(static_cast<ElementKind>(field.item), field, placed, time);
    }
}

std::string PrintedWeek::element_text(ElementKind kind, const CellField& field,
                                      const CellLesson& placed, WeekTime time) const {
    if (!records::lesson_line_field(kind))
        return {};
    std::string key(keys_of(kind, placed, time).key_list_entry(field.number - 1));
    if (is_blank(key))
        return {};
    if (kind == ElementKind::subject && format_.shows_subject_groups &&
        !is_blank(subject_group(data_, key)))
        key = subject_group(data_, key);
    return printed_key(workspace_, field.width > key_width ? name_or_key(data_, kind, key) : key);
}

/// That of the element's own line comes first, so that the fields of a cell belong together.
records::KeyList PrintedWeek::keys_of(ElementKind kind, const CellLesson& placed,
                                      WeekTime time) const {
    records::KeyList keys;
    if (kind == ElementKind::room) {
        keys.key_list_add(placed.room);
        const auto table = lesson_placements_unpack(data_, placed.lesson);
        if (const records::Placement* placement = table->find(time.day, time.period))
            for (const std::string& room : placement->rooms)
                keys.key_list_add(room);
        return keys;
    }
    const Field column = *records::lesson_line_field(kind);
    keys.key_list_add(data_[placed.line].text(column));
    if (kind == ElementKind::school_class) {
        const bool of_teacher = format_.kind == ElementKind::teacher;
        for (const std::string& key : klsuch(data_, of_teacher ? placed.line : placed.lesson))
            keys.key_list_add(key);
        return keys;
    }
    records::LineFilter filter;
    if (format_.kind == ElementKind::school_class)
        filter.school_class = key_;
    for (const int line : lesson_lines_select(data_, placed.lesson, filter))
        keys.key_list_add(data_[line].text(column));
    return keys;
}

}  // namespace kadro::allocation
