/*
 * Gathers the lessons that one element, together with the members of its chain, has at one period,
 * and turns them into the text and colour of a single field. The constructor collects the lessons
 * once, and the later questions are answered from that list or from the model. Element fields go
 * through key_text, which picks one line of one lesson, and element_text may then replace the key
 * by a longer name or a subject group. Fields about the lesson itself use the first lesson of the
 * list. Apart from that, neighbouring periods are compared here to find runs of equal cells.
 */
#include "timetable_screens/printing/cells/cell_content.h"

#include "data_format/elements.h"
#include "data_format/text.h"
#include "timetable_screens/window/element_texts.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

using engine::ElementFlag;
using engine::ElementRef;

constexpr std::size_t longest_class_list = 20;
constexpr int last_numbered_text = 15;

constexpr CellDisplayMode class_modes[] = {CellDisplayMode::classes};
/// These three go together, so that a teacher stays beside the subject and the room.
constexpr CellDisplayMode teaching_modes[] = {CellDisplayMode::teachers, CellDisplayMode::subjects,
                                              CellDisplayMode::rooms};

std::vector<engine::LessonId> lessons_at(engine::Model& model, ElementRef element,
                                         engine::PeriodIndex period) {
    std::vector<engine::LessonId> lessons;
    for (const engine::CellLesson entry : engine::cell_lessons_collect(model, element, period))
        lessons.push_back(entry.lesson);
    // Sorted so that the lists of two periods can be compared with ==, in whatever order the
    // lessons were collected.
    std::ranges::sort(lessons);
    return lessons;
}

}  // namespace

CellContent::CellContent(const FormatJob& job, CellPlace place) : job_(job), place_(place) {
    // The element itself comes first in members(), so lessons_.front() is its own lesson if it has
    // one.
    for (const ElementRef member : members())
        for (const auto entry : engine::cell_lessons_collect(job.model(), member, place.period))
            lessons_.push_back({member, entry});
}

bool CellContent::heads_chain() const {
    return job_.record(place_.element).has(ElementFlag::chain_head);
}

std::vector<ElementRef> CellContent::members() const {
    std::vector members{place_.element};
    ElementRef next = place_.element;
    // Values count from 1, hence <= against the count. If element 4 heads a chain and 5 and 6
    // continue it, 7 without the flag ends the walk and the result is 4, 5, 6. An element that
    // heads no chain gives just itself.
    while (heads_chain() && ++next.value <= job_.model().count(next.kind) &&
           job_.record(next).has(ElementFlag::chain_continuation))
        members.push_back(next);
    return members;
}

bool CellContent::is_changed() const {
    return std::ranges::any_of(members(), [&](ElementRef member) {
        const engine::GridElement* const grid = job_.model().grid_element(member);
        // A member without a grid counts as unchanged.
        return grid != nullptr && grid->cell(place_.period).has(engine::CellFlag::changed);
    });
}

RunPosition CellContent::cell_run_position() const {
    const RunPosition position = run_position_of(place_.element);
    const auto agrees = [&](ElementRef member) {
        return member == place_.element || run_position_of(member) == position;
    };
    // A chain is printed as one cell, so a run holds for it only if the members agree on number
    // and end. Otherwise the cell is treated as a single period.
    return std::ranges::all_of(members(), agrees) ? position : RunPosition{};
}

// Compares the lessons of the member with those of the periods before and after on the same day.
// For the same lessons in periods 3, 4 and 5 the results are {1, false}, {2, false} and {3, true};
// a period without equal neighbours gives {0, true}.
RunPosition CellContent::run_position_of(ElementRef member) const {
    engine::Model& model = job_.model();
    const auto own = lessons_at(model, member, place_.period);
    if (own.empty())
        return {};
    const engine::PeriodEntry& period = model.periods[place_.period];
    const auto continues = [&](int distance) {
        const engine::PeriodIndex other =
            model.periods.find(period.day, period.number_in_day + distance);
        // A period outside the printed window ends the run, so the numbering starts at the first
        // cell that the print shows. The test for no_period must come first, as the others use it
        // as an index.
        return other != engine::no_period && job_.settings.window.contains(model.periods[other]) &&
               lessons_at(model, member, other) == own;
    };
    int before = 0;
    while (continues(-before - 1))
        ++before;
    const bool last = !continues(1);
    return {before == 0 && last ? 0 : before + 1, last};
}

CellText CellContent::field_text(const CellField& field) const {
    // Every case but the request reads lessons_.front() directly or may do so further down, so the
    // caller must make sure that the cell has a lesson.
    switch (field.item) {
    case cell_item::request:
        return cell_text_build(job_.workbench, place_, CellDisplayMode::requests);
    case cell_item::lesson_number:
        return text_of({&lessons_.front(), 1}, CellDisplayMode::lesson_number);
    case cell_item::school_class:
        return field.number == CellField::all_classes ? all_classes_text() : element_text(field);
    case cell_item::teacher:
    case cell_item::room:
    case cell_item::subject: return element_text(field);
    default: return {lesson_text(field), job_.model()[lessons_.front().id()].colour};
    }
}

CellText CellContent::text_of(Source source, CellDisplayMode mode) const {
    const auto& [element, entry] = *source.lesson;
    // A lesson that is not taught at this period yields a blank text, which also makes
    // distinct_lines pass over it.
    if (!is_taught_at(job_.model(), job_.model()[entry.lesson], place_.period))
        return {};
    return cell_text_build(job_.workbench, {element, place_.period}, entry, mode, source.line);
}

// Collects one source for each different combination of the given modes, in order of first
// appearance. The sources point into lessons_, which does not change after construction.
std::vector<CellContent::Source>
CellContent::distinct_lines(std::span<const CellDisplayMode> modes) const {
    std::vector<Source> sources;
    std::vector<std::string> seen;
    for (const PrintedLesson& lesson : lessons_) {
        for (int line = 1;; ++line) {
            std::string keys;
            for (const CellDisplayMode mode : modes)
                keys += text_of({&lesson, line}, mode).text;
            // Lines have no known count: the first one that is blank in the joined modes ends the
            // lesson.
            if (is_blank(keys))
                break;
            if (std::ranges::find(seen, keys) == seen.end()) {
                seen.push_back(keys);
                sources.push_back({&lesson, line});
            }
        }
    }
    return sources;
}

// Occurrences count from 1. A lone lesson is read line by line, so a key that repeats in its lines
// is kept; several lessons or a chain go through distinct_lines. There, teacher, subject and room
// share one list, so occurrence 2 of each comes from the same line. An occurrence past the end
// gives an empty text.
CellText CellContent::key_text(CellDisplayMode mode, int occurrence) const {
    if (lessons_.size() == 1 && !heads_chain())
        return text_of({&lessons_.front(), occurrence}, mode);
    const std::vector<Source> sources = mode == CellDisplayMode::classes
                                            ? distinct_lines(class_modes)
                                            : distinct_lines(teaching_modes);
    const auto index = static_cast<std::size_t>(occurrence - 1);
    return index < sources.size() ? text_of(sources[index], mode) : CellText{};
}

CellText CellContent::element_text(const CellField& field) const {
    // The item code of an element field is at the same time the code of its element kind.
    const ElementKind kind{field.item};
    CellText cell = key_text(display_mode_showing(kind), field.number);
    const bool by_group = kind == ElementKind::subject && job_.settings.subject_groups;
    // A narrow field has room for the key alone, unless subject groups are asked for, which need
    // the record.
    if (!by_group && field.width <= key_width)
        return cell;

    const engine::Model& model = job_.model();
    const engine::ElementRecord* const element =
        model.element(engine::element_search(model, kind, trimmed_right(cell.text)).element);
    if (element == nullptr)
        return cell;
    const DataRecord& data =
        engine::record_in(model.store.group(element->record), subject_data::code);
    // The group goes before the long name. A subject without a group falls through to the name if
    // the field is wide, and otherwise keeps its key.
    if (by_group && !data.is_blank(subject_data::subject_group))
        cell.text = data.text(subject_data::subject_group);
    else if (field.width > key_width && !element->name.empty())
        cell.text = element->name;
    return cell;
}

CellText CellContent::all_classes_text() const {
    std::vector<std::string> keys;
    for (const Source source : distinct_lines(class_modes))
        keys.push_back(text_of(source, CellDisplayMode::classes).text);
    return {class_keys_join(std::move(keys)), key_text(CellDisplayMode::classes, 1).colour};
}

std::string CellContent::lesson_text(const CellField& field) const {
    const engine::Model& model = job_.model();
    const auto& [element, entry] = lessons_.front();
    const bool wide = field.width > key_width;
    if (field.item == cell_item::lesson_group) {
        if (const engine::GroupId group = model[entry.lesson].group)
            return wide ? model.groups[group].name : model.groups[group].key;
        // Without a group, the second field of this item falls back on the first class and the
        // others stay empty.
        return field.number == 2 ? key_text(CellDisplayMode::classes, 1).text : "";
    }
    const ElementTexts texts = element_texts_collect(model, entry, element);
    if (field.item == cell_item::lesson_name)
        return printable_text(wide ? texts.long_name : texts.short_name);
    if (field.item != cell_item::free_text)
        return {};
    // Numbers 2 to 15 stand for the text lines, so 3 reads lines[1]; number 1 and those above 15
    // give the title.
    if (field.number == 1 || field.number > last_numbered_text)
        return printable_text(texts.title);
    const auto index = static_cast<std::size_t>(field.number - 2);
    return index < texts.lines.size() ? printable_text(texts.lines[index]) : "";
}

std::string class_keys_join(std::vector<std::string> keys) {
    // Sorting brings the classes of a grade together, which the comparison with the previous grade
    // relies on. The order is that of text: 5B, 10A and 5A become "10A5AB".
    std::ranges::sort(keys);
    std::string text;
    std::string_view previous_grade;
    for (const std::string_view key : keys) {
        // The grade is the leading digits. A key without digits has an empty grade and is appended
        // whole.
        const std::string_view grade = key.substr(0, key.find_first_not_of("0123456789"));
        text += key.substr(grade == previous_grade ? grade.size() : 0);
        previous_grade = grade;
    }
    std::erase(text, ' ');
    // The cut goes by length and can fall in the middle of a grade.
    return text.substr(0, longest_class_list);
}

}  // namespace kadro::timetable_screens
