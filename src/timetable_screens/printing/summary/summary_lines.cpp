/*
 * Composes the lines of timetables, with the periods of a day side by side in columns of equal
 * width, and hands each line to a sink together with its label. `summary_lines_compose` visits the
 * elements of one kind: in the normal form each element gets a block with all its days, in the
 * compressed form each day gets a heading and one line for each element. Headings and day lines
 * take their columns from `cell_position`, which keeps lesson numbers, names and markers below the
 * number of their period. The functions only read the model, and leave printing and paging to the
 * sink.
 */
#include "timetable_screens/printing/summary/summary_lines.h"

#include "data_format/text.h"
#include "engine/grid/cell_queries.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/cell_text.h"

namespace kadro::timetable_screens {
namespace {

using engine::ElementRef;
using engine::Model;
using engine::PeriodEntry;
using enum CellDisplayMode;

constexpr int heading_position = 1;
constexpr int label_position = 3;
constexpr int first_cell_position = 10;
constexpr int cell_width = 6;

constexpr std::string_view closed_marker = "--";
/// In their order of precedence.
constexpr std::pair<engine::Request, std::string_view> request_markers[] = {
    {engine::request::forbidden, "-3"},         {engine::request::kept_free, closed_marker},
    {engine::request::strongly_unwanted, "-2"}, {engine::request::unwanted, "-1"},
    {engine::request::strongly_wanted, "+3"},   {engine::request::wanted, "+2"},
    {engine::request::slightly_wanted, "+1"},
};

/// The lines of a day that follow the one with the lesson numbers.
constexpr std::array<CellDisplayMode, 2> further_modes_of(ElementKind kind) {
    // The element's own kind is left out, as the heading of the block names it already: a class
    // shows subjects and teachers, a teacher classes and subjects, a room classes and teachers.
    switch (kind) {
    case ElementKind::school_class: return {subjects, teachers};
    case ElementKind::teacher: return {classes, subjects};
    default: return {classes, teachers};
    }
}

// Periods count from 1: the first stands at 10, the second at 16 and the eighth at 10 + 6 * 7 =
// 52.
constexpr int cell_position(int period_of_day) {
    return first_cell_position + cell_width * (period_of_day - 1);
}

// `day_index` counts from 0 and must be below the number of days in the model. The day is then
// looked up by its first period.
std::span<const PeriodEntry> periods_of(const Model& model, int day_index) {
    return model.periods.day_of(model.periods.days[static_cast<std::size_t>(day_index)].first);
}

// Takes the label from the first period, so the day must have at least one.
const std::string& day_label_of(const Model& model, int day_index) {
    return periods_of(model, day_index).front().day_label;
}

// Each text is placed by the period's number in the day and not by its turn in the loop, so a
// number that the day lacks leaves its column free and the later ones stay aligned.
template <class TextOf>
PrintLine day_line(const Model& model, int day_index, TextOf text_of) {
    PrintLine line;
    for (const PeriodEntry& period : periods_of(model, day_index))
        line.put(cell_position(period.number_in_day), text_of(period));
    return line;
}

PrintLine heading_line(const Model& model, std::string_view title) {
    PrintLine line;
    // The columns count from 1, but the numbers shown start with the setting: if that is 0, the
    // columns of periods 1 to 3 are headed 0, 1 and 2.
    for (int period = 1; period <= model.periods.periods_per_day; ++period)
        line.put(cell_position(period),
                 decimal_format(period - 1 + model.settings.first_period_number, 2));
    return line.put(heading_position, title);
}

/// The element's own request for the period, then those for its whole day and its half-day.
std::array<engine::Request, 3> requests_at(const Model& model, ElementRef element,
                                           const PeriodEntry& period) {
    const auto lesson = element.as<engine::LessonId>();
    const engine::TimeRequestRow& row =
        lesson ? model[lesson].requests : model.element(element)->requests;
    // Only classes and teachers have requests for whole and half days. For other kinds this stays
    // as it was initialised.
    engine::DayBlock day;
    if (const auto school_class = element.as<engine::ClassId>())
        day = model[school_class].day_of(period);
    else if (const auto teacher = element.as<engine::TeacherId>())
        day = model[teacher].day_of(period);
    // An empty row means that the element has no requests of its own, and must not be indexed.
    return {row.empty() ? engine::Request{} : row[static_cast<std::size_t>(period.index)],
            day.whole_day, day.half(period.morning)};
}

// The source of a request goes before its rank in the table: if the element itself wants the
// period, "+2" is shown even when its whole day is forbidden. The table's order decides only
// between bits of the same request. Without a marker from there, a grid cell that is not open is
// shown like a period kept free, and the rest gives an empty text.
std::string_view request_marker(const Model& model, ElementRef element, const PeriodEntry& period) {
    for (const engine::Request request : requests_at(model, element, period))
        for (const auto& [bit, marker] : request_markers)
            if ((request & bit) != 0)
                return marker;
    const engine::GridElement* const grid = model.grid_element(element);
    return grid != nullptr && !grid->cell(period.index).open() ? closed_marker : "";
}

// An element with a grid is answered from its cell alone. For others the lessons are searched, a
// lesson being its own only candidate, and the first that stands at the period is taken. An id
// that tests false means that there is none.
engine::LessonId lesson_at(const Model& model, ElementRef element, const PeriodEntry& period) {
    if (const engine::GridElement* const grid = model.grid_element(element))
        return grid->cell(period.index).lesson;
    const auto own = element.as<engine::LessonId>();
    for (const engine::LessonId lesson : own ? std::vector{own} : model.element(element)->lessons)
        if (engine::stands_at(model[lesson], period.index))
            return lesson;
    return {};
}

// A period without a lesson shows its request marker instead, so the two never compete for a cell.
PrintLine lesson_number_line(const Model& model, ElementRef element, int day_index) {
    return day_line(model, day_index, [&](const PeriodEntry& period) {
        const engine::LessonId lesson = lesson_at(model, element, period);
        return lesson ? lesson_number_text(model[lesson], period.index)
                      : std::string(request_marker(model, element, period));
    });
}

void element_block_compose(const Workbench& workbench, ElementRef element,
                           const SummarySink& sink) {
    const Model& model = workbench.model();
    const std::string& key = model.element(element)->key;
    sink({}, {});
    sink(heading_line(model, key), key);
    for (int day = 0; day < std::ssize(model.periods.days); ++day) {
        const std::string& label = day_label_of(model, day);
        // Only this first line of a day hands its label to the sink; the further lines of the day
        // pass an empty one.
        sink(lesson_number_line(model, element, day).put(label_position, label), label);
        for (const CellDisplayMode mode : further_modes_of(element.kind)) {
            const auto text_of = [&](const PeriodEntry& period) {
                return cell_text_build(workbench, {element, period.index}, mode).text;
            };
            sink(day_line(model, day, text_of), {});
        }
        if (const auto school_class = element.as<engine::ClassId>())
            sink(class_group_summary_line(workbench, school_class, day), {});
    }
}

}  // namespace

// The last cell may take up `key_width` characters from its start: with 8 periods the line ends at
// 52 + `key_width` - 1.
int summary_line_width(const Workbench& workbench) {
    return cell_position(workbench.model().periods.periods_per_day) + key_width - 1;
}

void summary_lines_compose(const Workbench& workbench, ElementKind kind, SummaryForm form,
                           const SummarySink& sink) {
    const Model& model = workbench.model();
    const auto elements_visit = [&](auto visit) {
        // Ids start at 1, so the count itself is the last valid one.
        for (std::uint16_t id = 1; id <= model.count(kind); ++id)
            visit(ElementRef{kind, id});
    };
    if (form == SummaryForm::normal)
        return elements_visit(
            [&](ElementRef element) { element_block_compose(workbench, element, sink); });
    // The nesting is turned round against the normal form, with days outside and elements inside,
    // so that the elements of one day can be compared line by line.
    for (int day = 0; day < std::ssize(model.periods.days); ++day) {
        sink(summary_day_heading(workbench, day), day_label_of(model, day));
        elements_visit([&](ElementRef element) {
            sink(timetable_summary_line(workbench, element, day), model.element(element)->key);
        });
    }
}

PrintLine summary_day_heading(const Workbench& workbench, int day_index) {
    return heading_line(workbench.model(), day_label_of(workbench.model(), day_index));
}

PrintLine timetable_summary_line(const Workbench& workbench, ElementRef element, int day_index) {
    const Model& model = workbench.model();
    // A lesson is labelled with its number, as `model.element` is asked for a key only with the
    // other kinds.
    const auto lesson = element.as<engine::LessonId>();
    return lesson_number_line(model, element, day_index)
        .put(label_position,
             lesson ? lesson_number_text(model[lesson]) : model.element(element)->key);
}

PrintLine class_group_summary_line(const Workbench& workbench, engine::ClassId school_class,
                                   int day_index) {
    const Model& model = workbench.model();
    return day_line(model, day_index, [&](const PeriodEntry& period) {
        return engine::cell_request_marker_get(model, model[school_class], period.index);
    });
}

}  // namespace kadro::timetable_screens
