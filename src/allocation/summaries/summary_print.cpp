/*
 * Prints one lesson summary from start to finish. The print day is settled and the timetable
 * format found and accepted before the print is started, so that a refusal leaves no print open.
 * After the start the heading is set, the summary is built, and the matrix or the list writes its
 * lines before the print is closed here.
 */
#include "allocation/summaries/summary_print.h"

#include "allocation/printing/timetable_print.h"
#include "allocation/summaries/summary_list.h"
#include "allocation/summaries/summary_matrix.h"
#include "framework/console.h"
#include "framework/print/print_driver.h"
#include "records/entry/chosen_day.h"
#include "records/formats/print_format_file.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::Workspace;

namespace msg {
constexpr int format_not_found = 13115;
constexpr int wrong_kind = 13116;
constexpr int wrong_type = 13117;
constexpr int title = 13800;
}  // namespace msg

constexpr int title_line = 3;
constexpr int title_column = 24;

/// Nothing when the summary wants no timetables, or, after telling the user, cannot have them.
std::optional<TimetableFormat> timetable_format_find(Workspace& workspace,
                                                     const SummaryFormat& summary) {
    // A matrix, a format number of 0 and a list of subjects go without timetables, so this returns
    // before the file is loaded and without a message.
    if (summary.is_matrix || summary.timetable_format == 0 ||
        summary.listed.kind == ElementKind::subject)
        return std::nullopt;
    const std::optional<records::RecordTable> file = print_formats_load(workspace);
    if (!file)
        return std::nullopt;

    // Holds unless a format with the wanted number turns up and is refused for another reason.
    int refusal = msg::format_not_found;
    for (const FormatRecords records : formats_of(file->records())) {
        if (format_number(records) != summary.timetable_format)
            continue;
        TimetableFormat format = timetable_format_read(file->records(), records,
                                                       workspace.settings().first_period_number);
        if (format.kind == summary.listed.kind && format.has_table_per_element())
            return format;
        // The search goes on, as a later format may have the same number and fit. The kind is
        // tested first, so a format wrong in both ways is reported for its kind.
        refusal = format.kind != summary.listed.kind ? msg::wrong_kind : msg::wrong_type;
    }
    // The caller takes the empty result as a summary without timetables and still prints it.
    workspace.console().message_show(refusal, BoxKind::notice);
    return std::nullopt;
}

}  // namespace

void lesson_summary_print(Workspace& workspace, const SummaryFormat& format,
                          const Regrouping& regrouping) {
    const int print_day = print_day_confirm(workspace);
    const std::optional<TimetableFormat> timetables = timetable_format_find(workspace, format);
    // The timetables beside the summaries would miss what their format leaves out.
    if (timetables && !whole_week_accepted(workspace, *timetables))
        return;
    // Past this point there is no early return, so a print that was started goes on to
    // print_close.
    if (!format_print_start(workspace, format.sequence))
        return;

    PrintDriver& printer = workspace.printer();
    const std::string title = workspace.console().message_line(msg::title) + ' ' + format.number;
    printer.heading_set(title_line, PrintLine{.placement = Placement::whole_runs}
                                        .carriage_set(carriage::skip_one)
                                        .put(title_column, title));
    const Summary summary(workspace, format, regrouping, print_day);
    if (format.is_matrix)
        summary_matrix_print(summary);
    else
        summary_list_print(summary, timetables);
    printer.print_line_emit({});
    printer.print_close();
}

}  // namespace kadro::allocation
