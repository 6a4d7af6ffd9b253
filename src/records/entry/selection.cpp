/*
 * Narrows a list view to the entities that match chosen field values, and adds up what is
 * selected. The selection lives in two places that must agree: the criteria here and the
 * `selected` flags on the entity heads in the table. `criterion_add` rewrites both,
 * `selection_mode_end` clears both, and `selection_totals` reads the flags alone.
 */
#include "records/entry/selection.h"

#include <algorithm>

#include "data_format/lesson.h"
#include "records/lessons/record_flags.h"

namespace kadro::records {

// The pointer leads into `criteria_`, so the next `criterion_add` or `selection_mode_end` may
// invalidate it.
const SelectionCriterion* Selection::criterion(std::string_view field) const {
    const auto found = std::ranges::find(criteria_, field, &SelectionCriterion::field);
    return found == criteria_.end() ? nullptr : &*found;
}

void Selection::criterion_add(ListView& view, const FieldDescriptor& field,
                              std::string_view value) {
    RecordTable& table = view.table();
    // Heads are collected first and flagged after the walk, so the old marks stay whole while the
    // view is still stepping through its lines. An entity with two matching lines is listed twice,
    // which only sets its flag twice.
    std::vector<int> passed;
    for (int line = view.first_line(); line != no_record; line = view.line_next(line)) {
        if (is_separator(table[line]))
            continue;
        const WorkArea area = view.line_load(line);
        if (const auto stored = area.field_locate(field);
            stored && field_matches(field, *stored, value))
            passed.push_back(table.entity_head(line));
    }
    type_marks_set(table, view.kind(), RecordFlag::selected, false);
    for (const int head : passed)
        table.flag_set(head, RecordFlag::selected);
    // The criterion copies the value but only refers to the name, whose characters must outlive
    // the selection.
    criteria_.push_back({field.name, std::string(value)});
    view.selected_only_set(true);
}

void Selection::selection_mode_end(ListView& view) {
    // `active()` looks at `criteria_`, so the flags have to be cleared before the criteria are.
    if (active())
        type_marks_set(view.table(), view.kind(), RecordFlag::selected, false);
    criteria_.clear();
    view.selected_only_set(false);
}

SelectionTotals selection_totals(const RecordTable& table, ElementKind kind) {
    SelectionTotals totals;
    for (const int head : table.heads(kind)) {
        if (!has_flag(table[head], RecordFlag::selected))
            continue;
        ++totals.entities;
        if (kind != ElementKind::lesson)
            continue;
        const int periods = table[head].number(lesson_head::periods);
        totals.periods += periods;
        // The periods count once for each line with a teacher. A lesson of 4 periods with two such
        // lines, one of them '?', adds 4 to `periods`, 8 to `teacher_periods` and 4 to
        // `open_periods`.
        for (const DataRecord& line : table.entity(head)) {
            if (!line.is(lesson_line::code) || line.is_blank(lesson_line::teacher))
                continue;
            totals.teacher_periods += periods;
            if (line.character(lesson_line::teacher) == '?')
                totals.open_periods += periods;
        }
    }
    return totals;
}

bool field_matches(const FieldDescriptor& field, std::string_view stored, std::string_view wanted,
                   Compare compare) {
    // Only the first letter of `wanted` counts: "C" matches a stored "AC". An empty `wanted`
    // matches any stored text.
    if (field.kind == FieldKind::options)
        return stored.find(wanted.substr(0, 1)) != std::string_view::npos;
    return key_matches(wanted, stored, compare);
}

}  // namespace kadro::records
