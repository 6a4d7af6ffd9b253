/*
 * Prints timetables as grids laid out by a format. The questions about day, range and left-out
 * periods come first, and only then is the print opened. The elements go into one common table or
 * into a table each, as the format says. Both ways end in the same step, which builds the grid,
 * puts a heading over it if it belongs to one element, prints it and adds the legend. A single
 * timetable can also be printed within a print that the caller has opened and will close.
 */
#include "allocation/printing/timetable_print.h"

#include "allocation/printing/timetable_layouts.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/print/left_out_question.h"
#include "framework/print/print_start.h"
#include "records/entry/chosen_day.h"
#include "records/entry/entity_goto.h"
#include "records/formats/messages.h"
#include "records/lessons/placement_table.h"
#include "records/lessons/record_flags.h"
#include "records/requests/request_printout.h"
#include "records/workspace.h"

#include <algorithm>
#include <set>

namespace kadro::allocation {
namespace {

using records::Workspace;

constexpr int widest_timetable = 254;
constexpr int key_column = 2;
constexpr int name_column = 10;

/// Besides its rows a timetable has a heading, a header row and its outer lines.
constexpr int lines_round_rows = 4;
// Added to the height of a table when deciding whether it still fits on the page.
constexpr int lines_to_spare = 3;

// The width is the printer's, capped at 254, less the margin unless a graphic printer is used. A
// printer width of 300 and a margin of 5 give 249.
GridStyle style_of(PrintDriver& printer, const TimetableFormat& format) {
    const int margin = printer.uses_graphic_printer() ? 0 : printer.choices().left_margin;
    int width = std::min(printer.line_width(), widest_timetable) - margin;
    // The format can only narrow the table, and a width of 0 sets no limit. A summary with a line
    // per period ignores the format's width.
    if (format.line_width > 0 && format.type != FormatType::summary_line_per_period)
        width = std::min(width, format.line_width);
    // In this type `per_page` counts the rows on a page, while `tables_print` uses it to count
    // tables.
    const bool lists_elements = format.type == FormatType::summary_line_per_element;
    return {.box_characters = format.box_characters,
            .repeats_header = lists_elements,
            .rows_per_page = lists_elements ? format.per_page : 0,
            .line_width = width};
}

// Keeps a table together with its heading where it can. A table of 6 rows with 2 lines per cell
// has the height 6 * 3 + 4 = 22, so it moves to a new page when fewer than 25 lines are left.
void heading_print(Workspace& workspace, int element, int height) {
    PrintDriver& printer = workspace.printer();
    const DataRecord& head = workspace.data()[element];
    const bool fits = printer.lines_left() >= height + lines_to_spare;
    PrintLine line{.placement = Placement::whole_runs};
    line.put(key_column, printed_key(workspace, head.text(entity_head::key)));
    // A lesson is headed by its key alone, other elements by key and name.
    if (head.letter() != letter_of(ElementKind::lesson))
        line.put(name_column, printed_key(workspace, head.text(entity_head::name)));
    printer.print_line_emit(line.carriage_set(fits ? carriage::skip_one : carriage::new_page));
}

void table_print(Workspace& workspace, const TimetableFormat& format, std::span<const int> elements,
                 int print_day) {
    PrintDriver& printer = workspace.printer();
    CouplingTable couplings;
    // Building comes before the heading and the legend, because the heading needs the number of
    // rows and the legend needs the couplings entered on the way.
    const GridTable table =
        timetable_table_build(workspace, format, elements, print_day, couplings);
    // With a table per element the span must not be empty. Callers then pass exactly one head.
    if (format.has_table_per_element())
        heading_print(workspace, elements.front(),
                      static_cast<int>(table.rows.size()) * (format.cell_lines + 1) +
                          lines_round_rows);
    grid_table_print(printer, table, style_of(printer, format));
    if (format.has_legend)
        couplings.legend_print(printer, workspace.data());
}

void divider_print(PrintDriver& printer) {
    printer.print_line_emit({});
    printer.print_line_emit(
        printer.header_line_build(printer.line_width()).first_line(carriage::next_line));
}

void tables_print(Workspace& workspace, const TimetableFormat& format,
                  const std::vector<int>& elements, int print_day) {
    PrintDriver& printer = workspace.printer();
    if (!format.has_table_per_element())
        return table_print(workspace, format, elements, print_day);
    for (int printed = 0; const int element : elements) {
        if (printer.stopped())
            return;
        // With 3 per page, breaks come before the fourth and the seventh table. A value of 0
        // counts as 1 and breaks before every table but the first. A break takes the place of the
        // divider.
        if (printed > 0 && printed % std::max(format.per_page, 1) == 0)
            printer.page_break_request();
        else if (printed > 0 && format.has_dividers)
            divider_print(printer);
        timetable_print(workspace, format, element, print_day);
        ++printed;
    }
}

// The daily limits hold for every day, and the first and last times cut further into the outer
// days. If the format starts on day 1 at period 3, period 2 of that day is left out even when the
// daily range includes it.
bool is_printed(const TimetableFormat& format, WeekTime time) {
    return time.day >= format.first.day && time.day <= format.last.day &&
           time.period >= format.first_daily_period && time.period <= format.last_daily_period &&
           time >= format.first && time <= format.last;
}

/// The periods of the week that hold a placed lesson and that the format does not print.
std::vector<LeftOutPeriod> periods_left_out(Workspace& workspace, const TimetableFormat& format) {
    // The set names a period once, however many lessons lie in it, and yields the periods in order
    // of time.
    std::set<WeekTime> left_out;
    for (const int lesson : active_heads(workspace, ElementKind::lesson))
        if (const auto table = records::lesson_placements_unpack(workspace.data(), lesson))
            for (const records::Placement& placement : table->placements)
                if (placement.placed() && !is_printed(format, {placement.day, placement.period}))
                    left_out.insert({placement.day, placement.period});
    std::vector<LeftOutPeriod> named;
    for (const WeekTime time : left_out)
        named.push_back({weekday_abbreviation(workspace.console(), time.day),
                         workspace.settings().period_shown(time.period)});
    return named;
}

}  // namespace

void timetables_print(Workspace& workspace, const TimetableFormat& format) {
    Console& console = workspace.console();
    if (!format.is_printable()) {
        console.message_show(records::format_msg::only_in_kadro, BoxKind::notice);
        return;
    }
    // Comes before the elements are gathered and the placements are read, so that these steps work
    // with current flags.
    workspace.record_flags_rebuild();
    const records::RecordTable& data = workspace.data();
    const int print_day = print_day_confirm(workspace);
    const std::optional<records::EntityRange> range = range_select(console, data, format.kind);
    if (!range)
        return;
    std::vector<int> elements = active_heads(workspace, format.kind);
    // Besides the elements outside the range, those that carry the `no_warnings` option letter are
    // dropped.
    std::erase_if(elements, [&](int head) {
        return !range->holds(data, head) ||
               option_letter_test(data, head, option_letter::no_warnings);
    });

    // Asked before the title and margin are set, so that a refusal leaves the printer's choices as
    // they were.
    if (!whole_week_accepted(workspace, format))
        return;

    PrintDriver& printer = workspace.printer();
    printer.choices().title = format.name;
    // A format without a margin of its own keeps the one already chosen.
    printer.choices().left_margin = format.left_margin.value_or(printer.choices().left_margin);
    if (format_print_start(workspace, format.sequence)) {
        tables_print(workspace, format, elements, print_day);
        printer.print_close();
    }
    // Cleared even when the start was given up, so the format's name does not stay on as the title
    // of a later print.
    printer.choices().title.clear();
}

void timetable_print(Workspace& workspace, const TimetableFormat& format, int element,
                     int print_day) {
    // The span points at this function's own parameter and is valid only during the call.
    table_print(workspace, format, std::span(&element, 1), print_day);
}

bool whole_week_accepted(Workspace& workspace, const TimetableFormat& format) {
    return left_out_accepted(workspace.console(), format.number,
                             periods_left_out(workspace, format));
}

bool format_print_start(Workspace& workspace, std::string_view sequence) {
    PrintDriver& printer = workspace.printer();
    if (!print_destination_query(printer))
        return false;
    printer.control_sequence_send(sequence);
    // The destination has already been asked for, since the control sequence had to go to it
    // first. Asking again is therefore switched off.
    return print_start(printer, {.asks_destination = false});
}

}  // namespace kadro::allocation
