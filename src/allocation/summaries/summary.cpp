/*
 * Selects the elements and lesson lines of a summary and adds up their loads. The constructor
 * makes the regrouped copy of the data and works out two selections on it; heads and lines used
 * here are record numbers in that copy, not in the workspace's table. elements() gives what is to
 * be listed, and summary_lines_collect() then gives the entries of one element: its lessons are
 * split into entries by line and class, filtered, given their group and load, and sorted.
 * SummarySum totals such entries and counts each lesson once.
 */
#include "allocation/summaries/summary.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "records/entry/chosen_day.h"
#include "records/entry/entity_goto.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/record_flags.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::keys_equal;
using records::no_record;

constexpr char any_symbol = '*';

// A blank accepts everything, the asterisk any symbol but a blank, and another character only
// itself.
bool symbol_fits(char wanted, char symbol) {
    return wanted == ' ' || (wanted == any_symbol ? symbol != ' ' : symbol == wanted);
}

// Subjects pass whatever the department. For the others one match is enough, be it the class's
// department or one of the teacher's three.
bool in_department(const RecordTable& data, int head, std::string_view department) {
    const auto names_it = [&](std::string_view code, Field field) {
        return keys_equal(data.entity_record(head, code).text(field), department);
    };
    return department.empty() || data[head].is(subject_head::code) ||
           names_it(class_limits::code, class_limits::department) ||
           names_it(teacher_limits::code, teacher_limits::department) ||
           names_it(teacher_personal::code, teacher_personal::second_department) ||
           names_it(teacher_personal::code, teacher_personal::third_department);
}

/// The lines that name the classes which a line's teacher teaches, its own first; `no_record`
/// alone when there are none.
std::vector<int> class_lines_of(const RecordTable& data, int line) {
    std::vector<int> lines;
    for (const std::string& key : klsuch(data, line)) {
        // The line's own class is represented by the line itself; for another class, the line of
        // the same lesson that names it is searched for.
        if (keys_equal(data[line].text(lesson_line::school_class), key))
            lines.insert(lines.begin(), line);
        else
            lines.push_back(data.record_search(lesson_line::code, key, data.entity_head(line),
                                               {.field = lesson_line::school_class}));
    }
    // The placeholder gives a line without classes one round in lesson_entries, so it is not lost
    // from the summary.
    if (lines.empty())
        lines.push_back(no_record);
    return lines;
}

const RecordTable& with_fresh_flags(records::Workspace& workspace) {
    // The flags must be rebuilt before the table is copied, because the copy takes them over and
    // line_wanted reads them there.
    workspace.record_flags_rebuild();
    return workspace.data();
}

}  // namespace

bool SummarySum::add(const SummaryEntry& entry) {
    // A lesson of 4 hours with three classes may come as three entries, but adds 4 and not 12. The
    // result tells the caller whether the entry counted.
    if (!lessons_.insert(entry.lesson).second)
        return false;
    periods += entry.load.hours;
    value += entry.load.weighted;
    annual += entry.load.annual;
    return true;
}

// Adds the amounts only. The set of counted lessons is not taken over, so a lesson contained in
// both sums counts in each.
void SummarySum::add(const SummarySum& other) {
    periods += other.periods;
    value += other.value;
    annual += other.annual;
}

// The loads and both selections are worked out from data_, so the class must declare data_ ahead
// of them: members are initialized in the order of declaration.
Summary::Summary(records::Workspace& workspace, const SummaryFormat& format,
                 const Regrouping& regrouping, int print_day)
    : workspace_(workspace), format_(format),
      data_(summary_data_make(with_fresh_flags(workspace), regrouping)), loads_(workspace, data_),
      classes_regrouped_(regrouping.class_positions > 0), print_day_(print_day),
      order_(selection_of(format.order)), selection_(selection_of(format.selection)) {}

Summary::Selection Summary::selection_of(const SummaryField& field) const {
    const auto bound = [&](std::string_view text, int otherwise) {
        // A blank bound, or one that names no element, leaves its end of the range open: 0 at the
        // start, the record count at the end.
        const int head = is_blank(text) ? no_record : entity_goto(data_, field.kind, text);
        return head == no_record ? otherwise : head;
    };
    const records::EntityRange range{bound(field.from, 0), bound(field.to, data_.count()),
                                     field.marked_only};
    Selection selection;
    for (const int head : data_.heads(field.kind))
        if (range.holds(data_, head) && !records::is_separator(data_[head]) &&
            symbol_fits(field.statistic, element_statistic_code(data_, head)) &&
            in_department(data_, head, field.department))
            selection.heads.insert(head);
    // Complete means that as many heads were chosen as the table counts for the kind; passes()
    // then skips the lookup.
    selection.is_complete = std::ssize(selection.heads) == data_.record_type_count(field.kind);
    return selection;
}

std::vector<int> Summary::elements() const {
    std::vector<int> heads;
    // This option hides an element from the list only; the order and selection fields still admit
    // it.
    for (const int head : selection_of(format_.listed).heads)
        if (!option_letter_test(data_, head, option_letter::no_warnings))
            heads.push_back(head);
    return heads;
}

// The class comes from the class line, which may differ from the line that supplies teacher and
// subject.
std::string_view Summary::key_of(const SummaryEntry& entry, ElementKind kind) const {
    return data_[kind == ElementKind::school_class ? entry.class_line : entry.line].text(
        *records::lesson_line_field(kind));
}

/// All teachers who are still to be named count as the teacher "?", unless they have a record.
int Summary::head_of(const SummaryEntry& entry, ElementKind kind) const {
    const int head = data_.element_find(kind, key_of(entry, kind));
    if (head == no_record && kind == ElementKind::teacher && is_open(data_[entry.line]))
        return data_.element_find(kind, open_teacher);
    return head;
}

bool Summary::passes(const SummaryEntry& entry, const SummaryField& field,
                     const Selection& selection) const {
    // A complete selection also admits entries whose head is not found, such as a line without a
    // class. A restricted one refuses them, as no_record is not among its heads.
    return selection.is_complete || selection.heads.contains(head_of(entry, field.kind));
}

bool Summary::line_wanted(int line) const {
    const DataRecord& lesson = data_[data_.entity_head(line)];
    // Lessons flagged as excluded are the reductions; each of the two groups has its own switch to
    // leave it out.
    if (has_flag(lesson, records::RecordFlag::excluded) ? format_.without_reductions
                                                        : format_.without_ordinary)
        return false;
    const int dates = lesson_period_select(data_, line);
    // The date test applies only if a print day is given and the line has dates; a 0 on either
    // side means no restriction.
    if (print_day_ != 0 && dates != 0 && !workspace_.day_sets().day_set_contains(print_day_, dates))
        return false;
    // It is enough that the symbol of the lesson or that of the line fits.
    return symbol_fits(format_.lesson_statistic, lesson.character(lesson_head::statistic)) ||
           symbol_fits(format_.lesson_statistic,
                       line_values(data_, line).character(lesson_line_values::statistic));
}

/// When classes are listed or ordered by, a line has an entry for each of its classes; otherwise
/// one, with the first class that field 3 selects.
std::vector<SummaryEntry> Summary::lesson_entries(int lesson) const {
    const bool per_class = format_.selection.kind != ElementKind::school_class;
    std::vector<SummaryEntry> entries;
    // Two entries are repeats if class, teacher and subject agree. This happens, for example, when
    // regrouping has given two classes of a lesson the same key.
    const auto is_repeat = [&](const SummaryEntry& entry) {
        return per_class && std::ranges::any_of(entries, [&](const SummaryEntry& other) {
                   const auto same = [&](ElementKind kind) {
                       return key_of(entry, kind) == key_of(other, kind);
                   };
                   return same(ElementKind::school_class) && same(ElementKind::teacher) &&
                          same(ElementKind::subject);
               });
    };
    for (const int line : teaching_lines(data_, lesson)) {
        if (!line_wanted(line))
            continue;
        for (const int class_line : class_lines_of(data_, line)) {
            const SummaryEntry entry{.lesson = lesson, .line = line, .class_line = class_line};
            if (!passes(entry, format_.order, order_) ||
                !passes(entry, format_.selection, selection_) || is_repeat(entry))
                continue;
            entries.push_back(entry);
            // Reached only after an entry was accepted; a class that fails the filters leads on to
            // the next one.
            if (!per_class)
                break;
        }
    }
    return entries;
}

std::vector<SummaryEntry> Summary::summary_lines_collect(int element) const {
    const ElementKind kind = format_.listed.kind;
    std::vector<SummaryEntry> entries;
    for (const int lesson : element_lessons(data_, kind, data_[element].text(entity_head::key))) {
        for (SummaryEntry& entry : lesson_entries(lesson)) {
            // The lesson may also have lines of other teachers, classes or subjects, which belong
            // to the lists of those elements.
            if (head_of(entry, kind) != element)
                continue;
            const int group = head_of(entry, format_.order.kind);
            // The record count is higher than any record number, so entries without a group sort
            // behind the others.
            entry.group = group == no_record ? data_.count() : group;
            entry.is_reduction = has_flag(data_[lesson], records::RecordFlag::excluded);
            entry.load = loads_.line_load(entry.line);
            entries.push_back(entry);
        }
    }
    // Ordinary lessons come first, then reductions, each by the group's place in the table: groups
    // 12 and 7 and a reduction in group 3 come out as 7, 12, 3. The stable sort keeps entries of
    // one group in the order of their lessons.
    std::ranges::stable_sort(entries, {}, [](const SummaryEntry& entry) {
        return std::pair(entry.is_reduction, entry.group);
    });
    return entries;
}

}  // namespace kadro::allocation
