/*
 * Builds the texts that stand around the cells of a timetable. The heading line comes from the
 * format's own fields, or from a default of title, key and name when the format has none. The
 * period labels share the same number and time helpers; above a column they shrink with the cell
 * width, and beside a row they are spread over its lines.
 */
#include "timetable_screens/printing/grid/grid_labels.h"

#include "data_format/text.h"
#include "engine/model/queries.h"
#include "timetable_screens/window/display_mode.h"
#include "timetable_screens/window/element_texts.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

namespace heading_letter {
constexpr char key = 'K';
constexpr char name = 'L';
constexpr char department = 'A';
constexpr char section = '=';
constexpr char free_text = 'X';
}  // namespace heading_letter

// Up to this width a heading field takes the short form of a department or section, beyond it the
// long one.
constexpr int short_name_width = 4;
constexpr int usual_key_position = 15;
constexpr int usual_name_position = 21;

constexpr int narrowest_for_two_digits = 3;
constexpr int narrowest_for_indented_number = 5;
// Cell widths count the place of the right divider, so the limits for times are the text plus one:
// "08.00-08.45" has 11 characters and needs 12, "01 08.00-08.45" has 14 and needs 15.
constexpr int narrowest_for_both_times = 12;
constexpr int narrowest_for_full_label = 15;
constexpr int lowest_spacious_row = 3;

/// The word of the legend "T=Turma".
std::string kind_title(Console& console, ElementKind kind) {
    const std::string legend =
        console.message_line(display_mode_legend(display_mode_showing(kind)));
    // In a legend without '=' the search gives npos, and npos + 1 wraps to 0, so the whole legend
    // is returned.
    return legend.substr(legend.find('=') + 1);
}

std::string heading_field_text(const engine::Model& model, engine::ElementRef element,
                               const HeadingField& field) {
    const engine::ElementRecord& record = *model.element(element);
    const bool narrow = field.width <= short_name_width;
    switch (field.item) {
    case heading_letter::key: return record.key;
    case heading_letter::name: return record.name;
    case heading_item::fixed_text: return field.text;
    case heading_letter::department: {
        const engine::ElementDepartments department =
            engine::element_departments_get(model, record);
        return narrow ? department.key : department.name;
    }
    case heading_letter::section: {
        const ElementTexts texts = element_texts_collect(model, element);
        return printable_text(narrow ? texts.short_name : texts.long_name);
    }
    case heading_letter::free_text:
        return printable_text(element_texts_collect(model, element).title);
    default: return {};
    }
}

// The offset changes only the number that is printed; times are still looked up by the period
// itself.
std::string number_of(const FormatSettings& settings, int period, int digits = 2) {
    return decimal_format(period + settings.period_offset, digits);
}

std::string both_times(const PeriodTimes& times) {
    return is_blank(times.end) ? times.start : times.start + '-' + times.end;
}

}  // namespace

PrintLine element_heading_line(const FormatJob& job, engine::ElementRef element) {
    PrintLine line;
    if (job.settings.heading_fields.empty())
        line.put(1, kind_title(job.workbench.console(), element.kind))
            .put(usual_key_position, job.record(element).key)
            .put(usual_name_position, job.record(element).name);
    for (const HeadingField& field : job.settings.heading_fields) {
        const std::string text = heading_field_text(job.model(), element, field);
        // A field at column 0 is moved to 1, the first place of a line, and its text is cut to the
        // field's width.
        line.put(std::max(field.column, 1), columns_of(text_until_end(text), 1, field.width));
    }
    return line.carriage_set(carriage::skip_one);
}

std::string period_column_label(const FormatSettings& settings, int period) {
    const int width = settings.cell_width;
    // Looked up before the mode is known, so `times` needs an entry for the period even where only
    // its number is printed.
    const PeriodTimes& times = settings.times_of(period);
    switch (settings.label_mode) {
    case PeriodLabelMode::number:
        // A width of 5 gives " 01", 3 or 4 gives "01", and below that a single digit is asked for.
        return (width >= narrowest_for_indented_number ? " " : "") +
               number_of(settings, period, width >= narrowest_for_two_digits ? 2 : 1);
    case PeriodLabelMode::time:
        return width >= narrowest_for_both_times ? both_times(times) : times.start;
    case PeriodLabelMode::both: break;
    }
    return width >= narrowest_for_full_label ? period_full_label(settings, period)
                                             : number_of(settings, period) + ' ' + times.start;
}

std::string period_full_label(const FormatSettings& settings, int period) {
    return number_of(settings, period) + ' ' + both_times(settings.times_of(period));
}

void period_row_label_put(GridRow& row, int position, const FormatSettings& settings, int period) {
    const bool spacious = row.height() >= lowest_spacious_row;
    if (settings.label_mode == PeriodLabelMode::number) {
        const int indent = settings.type == FormatType::line_per_period ? 1 : 0;
        return row.put(spacious ? 2 : 1, position + indent, number_of(settings, period));
    }
    const PeriodTimes& times = settings.times_of(period);
    // Counts the lines used so far. With number and times in a row of four lines, they hold the
    // number, the start, the dash and the end. What falls below a lower row is dropped by
    // `GridRow::put`, so no height is checked here.
    int line = 1;
    if (settings.label_mode == PeriodLabelMode::both)
        row.put(line++, position, number_of(settings, period));
    row.put(line++, position, times.start);
    if (spacious && !is_blank(times.end))
        row.put(line++, position, "  -");
    row.put(line, position, times.end);
}

}  // namespace kadro::timetable_screens
