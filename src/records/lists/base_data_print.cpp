/*
 * Prints a list of entities in the columns that a `ListView` lays out, with hooks through which a
 * caller adds its own text. The overload for a kind rebuilds the record flags, makes a view from
 * the kind's field map and passes it on to the other overload. That one asks for range and
 * destination, fits a copy of the view to the paper, sets the headings and prints line by line.
 * The hooks run in the order `started`, `line_complete` for each line, `ended`.
 */
#include "records/lists/base_data_print.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/print_start.h"
#include "records/dictionary/master_data.h"
#include "records/entry/entity_goto.h"
#include "records/entry/key_bars.h"
#include "records/entry/list_view.h"
#include "records/entry/messages.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

/// Lines 1 and 2 are the school's header.
constexpr int first_heading_line = 3;

/// The page must have this much room for a line, and this much for the first line of an entity.
constexpr int lines_for_line = 2;
constexpr int lines_for_entity = 5;

constexpr int progress_row = 5;
constexpr int progress_column = 2;
// Sums are cut to 78 characters, so from column 3 they reach column 80 at the furthest.
constexpr int sums_column = 3;
constexpr int sums_width = 78;

void column_headings_set(const ListView& view) {
    int number = first_heading_line;
    for (const std::string& text : view.heading_compose()) {
        PrintLine line = PrintLine().put(1, text);
        if (number == first_heading_line)
            line.carriage_set(carriage::skip_one);
        view.workspace().printer().heading_set(number++, line);
    }
}

void base_data_line_print(const ListView& view, int line, const ListPrintHooks& hooks) {
    Workspace& workspace = view.workspace();
    const DataRecord& record = view.table()[line];
    if (record.is_head()) {
        // The progress row and column count from the whole screen, whatever window was in use. The
        // scope ends with this block, before the line is printed.
        const WindowScope screen(workspace.console().windows(), whole_screen);
        workspace.console().field_show(record.text(view.table().key_field(view.kind())),
                                       progress_row, progress_column, key_width);
    }

    // The first character is the entity's mark, which belongs to the screen.
    PrintLine printed =
        PrintLine().put(2, view.list_line_compose(line, LinePurpose::print).substr(1));
    // A head asks for more room than other lines, so that it does not stand alone at the foot of a
    // page. With four lines left a head starts a new page, while a further line of the same entity
    // still fits.
    if (workspace.printer().lines_left() < (record.is_head() ? lines_for_entity : lines_for_line))
        printed.carriage_set(carriage::new_page);
    // The hook comes after the page break is decided and before the line goes out, so it can still
    // change the finished line.
    if (hooks.line_complete)
        hooks.line_complete(view, line, printed);
    workspace.printer().print_line_emit(printed);
}

}  // namespace

void base_data_list_print(const ListView& view, const ListPrintHooks& hooks) {
    Workspace& workspace = view.workspace();
    PrintDriver& printer = workspace.printer();
    const RecordTable& table = view.table();
    workspace.console().key_bar().function_key_bar_show({entry_msg::range_bar},
                                                        help_key_functions());
    // Without a range the destination is not asked for. If either question is cancelled, nothing
    // is printed and no hook runs.
    const std::optional<EntityRange> range = range_select(workspace.console(), table, view.kind());
    if (!range || !print_start(printer))
        return;

    // The width is set on a copy, because the caller's view must keep its screen layout. A printer
    // line of 96 columns with 20 reserved leaves 76 for the list.
    ListView list = view;
    list.line_width_set(printer.line_width() - hooks.reserved_width);
    column_headings_set(list);
    if (hooks.started)
        hooks.started(list);

    // `end` lies one behind the last entity's lines. The walk starts from `first - 1` so that the
    // first line of the range is itself found. The range is tested on the entity's head, so all
    // lines of an entity are printed or left out together.
    const int end = table.entity_end(range->last);
    for (int line = list.line_next(range->first - 1);
         line != no_record && line < end && !printer.stopped(); line = list.line_next(line))
        if (range->holds(table, table.entity_head(line)))
            base_data_line_print(list, line, hooks);

    // This part also runs after the printer was stopped, so `ended` and `print_close` always match
    // a print that has started.
    if (hooks.ended)
        hooks.ended(list);
    printer.print_line_emit({});
    printer.print_close();
}

void base_data_list_print(Workspace& workspace, ElementKind kind, const ListPrintHooks& hooks) {
    workspace.record_flags_rebuild();
    const auto annual_periods =
        workspace.settings().annual_periods ? AnnualPeriods::shown : AnnualPeriods::hidden;
    // `value()` presumes that the kind has a field map.
    const ListView view(workspace, workspace.data(),
                        master_field_map(letter_of(kind), annual_periods).value(),
                        workspace.console().columns());
    base_data_list_print(view, hooks);
}

void element_sum_line_print(Workspace& workspace, std::string_view sums) {
    workspace.printer().print_line_emit({});
    workspace.printer().print_line_emit(PrintLine().put(sums_column, sums.substr(0, sums_width)));
}

}  // namespace kadro::records
