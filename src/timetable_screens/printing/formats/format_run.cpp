/*
 * Prints a range of formats, copy after copy, for the elements that pass the request's filter. For
 * each format the run selects the elements, sets up the printer, asks about lessons outside the
 * window and then hands a job to the grid or list that fits the type. The user's answers and the
 * pictures are kept for the whole run, so further copies do not ask again. Formats change the
 * printer's page length, which is put back at the end.
 */
#include "timetable_screens/printing/formats/format_run.h"

#include "data_format/text.h"
#include "engine/model/queries.h"
#include "framework/files/picture_file.h"
#include "timetable_screens/printing/grid/timetable_grids.h"
#include "timetable_screens/printing/grid/week_tables.h"
#include "timetable_screens/printing/lists/timetable_lists.h"
#include "timetable_screens/printing/messages.h"
#include "timetable_screens/window/element_search.h"

#include <algorithm>
#include <map>

namespace kadro::timetable_screens {
namespace {

using engine::ElementFlag;
using engine::ElementRef;
using ElementShow = std::function<void(const engine::ElementRecord&)>;

// The page length for an export, whose lines are not to be divided into pages.
constexpr int endless_page = 9000;

bool is_member(const engine::Model& model, const engine::ElementRecord& element,
               std::string_view department) {
    // A blank key among the three matches nothing, because `passes_filter` asks only with a
    // department that is not blank.
    const engine::ElementDepartments own = engine::element_departments_get(model, element);
    return department == own.key || department == own.second_key || department == own.third_key;
}

// The first three flags shut an element out whatever the request says. The other conditions count
// only when the user has asked for them.
bool passes_filter(const engine::Model& model, const engine::ElementRecord& element,
                   const FormatRunRequest& request) {
    return !element.has_any(
               {ElementFlag::ignored, ElementFlag::no_warnings, ElementFlag::chain_continuation}) &&
           (!request.only_marked || element.has(ElementFlag::print_mark)) &&
           (!request.only_changed || element.has(ElementFlag::changed_by_comparison)) &&
           (is_blank(request.department) ||
            is_member(model, element, trimmed_right(request.department)));
}

// The request is a copy on purpose: `key_kind_set` may replace the keys, and the user's own must
// survive for the next format. Keys typed for classes thus select all teachers in a teacher
// format, and still apply to a class format after it.
std::vector<ElementRef> elements_select(Workbench& workbench, FormatRunRequest request,
                                        ElementKind kind) {
    request.key_kind_set(kind);
    const ElementRef first = element_search(workbench, kind, request.first_element.text);
    const ElementRef last = element_search(workbench, kind, request.last_element.text);
    const engine::Model& model = workbench.model();
    std::vector<ElementRef> elements;
    // Counting up relies on the elements of a kind having consecutive values. If the last lies
    // before the first, say 9 against 12, the larger value ends the walk and only 12 is looked at.
    // A first key that finds nothing selects nothing.
    for (ElementRef element = first; first && element.value <= std::max(first.value, last.value);
         ++element.value)
        if (passes_filter(model, *model.element(element), request))
            elements.push_back(element);
    return elements;
}

class FormatRun {
public:
    FormatRun(Workbench& workbench, const FormatFile& file, const FormatRunRequest& request,
              bool in_colour, const ElementShow& element_show)
        : workbench_(workbench), printer_(workbench.printer()), file_(file), request_(request),
          in_colour_(in_colour), element_show_(element_show), page_length_(printer_.page_length()) {
    }

    // A request for 0 copies still prints one. After a stop the remaining formats are passed over,
    // but the print is ended and the page length restored all the same.
    void print() {
        bool first = true;
        for (int copy = 1; copy <= std::max(request_.copies, 1); ++copy)
            for (const FormatRecords format : file_.range(request_.first_list, request_.last_list))
                if (!printer_.stopped())
                    format_take(format, copy == 1, std::exchange(first, false));
        printer_.print_end();
        printer_.page_length_set(page_length_);
    }

private:
    void format_take(FormatRecords format, bool first_copy, bool first_of_run) {
        if (format_kind(format) == ElementKind::zone) {
            // Only the first copy reports it, or three copies would bring the same notice three
            // times.
            if (first_copy)
                workbench_.console().message_show(print_text::format_for_zones, BoxKind::notice);
            return;
        }
        // Selected before the printer is touched, so a format without elements leaves its settings
        // alone.
        const std::vector elements = elements_select(workbench_, request_, format_kind(format));
        if (elements.empty())
            return;
        const FormatSettings settings = format_prepare(format, first_of_run);
        if (!whole_week_accepted(format, settings))
            return;
        PageControl pages(
            printer_, settings.title, settings.line_length,
            {settings.timetables_per_page, settings.blank_lines, settings.header_per_timetable});
        // The job refers to `settings`, `pages` and `elements` in this function, so nothing may
        // keep it beyond the call. Asking for changed elements only also turns on the marks in
        // changed cells.
        elements_print({workbench_, settings, pages, elements, request_.only_changed, in_colour_,
                        element_show_, [&](int width) { return width_accepted(format, width); }});
        // Formats passed over above do not get here, so an export after them still counts as the
        // first to print.
        has_printed_ = true;
    }

    /// Sets the printer up for a format.
    FormatSettings format_prepare(FormatRecords format, bool first_of_run) {
        // Set for every format, as the length of an export would otherwise stay for the one after
        // it.
        printer_.page_length_set(format_type(format) == FormatType::export_lines ? endless_page
                                                                                 : page_length_);
        // The destination was opened with the first format's margin and sequence. If that format
        // is passed over, the next one still sends its own, because the flag has been used up.
        if (!first_of_run) {
            const OutputChoices output = format_output_choices(format);
            printer_.choices().left_margin = decimal_parse(output.left_margin);
            printer_.control_sequence_send(output.sequence);
        }
        const bool graphic = printer_.uses_graphic_printer();
        FormatSettings settings =
            format_settings_read(format, file_.records(), workbench_.model(),
                                 graphic ? printer_.graphic().metrics().chars_per_line : 0);
        // `width_accepted` compares tables with this width, so it has to be set before the job
        // starts.
        printer_.line_width_set(settings.line_length);
        // The lists have no frames to join, but a '|' in a heading.
        printer_.frame_mode_set(has_cell(settings.type) ? settings.frame_mode : FrameMode::off);
        // Called without a picture too, so that the one of the format before does not stay.
        printer_.picture_set(graphic ? picture_of(format) : std::nullopt);
        return settings;
    }

    /// A table wider than the line would lose its right-hand columns, so the user hears of it
    /// first, once for each format of the run.
    bool width_accepted(FormatRecords format, int width) {
        // A table of 140 columns on a line of 132 brings up the question; one of 132 fits. Any
        // answer but yes leaves the format out. Formats that share a number share the answer.
        const int room = printer_.line_width();
        if (width <= room)
            return true;
        const int number = format_number(format);
        if (const auto answered = width_answers_.find(number); answered != width_answers_.end())
            return answered->second;
        const BoxRequest question{
            .messages = {print_text::format_too_wide,
                         printer_.uses_graphic_printer() ? print_text::landscape_advice
                                                         : print_text::line_length_advice,
                         print_text::print_anyway},
            .kind = BoxKind::no_preset,
            .arguments = {.text = decimal_format(number, format_head::number.width),
                          .numbers = {width, room}}};
        return width_answers_[number] = workbench_.console().message_show(question) == Answer::yes;
    }

    /// Days or periods that hold lessons and that the format leaves out are named before it
    /// prints, once for each format of the run. An export has no week to show.
    bool whole_week_accepted(FormatRecords format, const FormatSettings& settings) {
        // Keeps its answers apart from those on width, since a user may accept one and refuse the
        // other for the same format.
        if (settings.type == FormatType::export_lines)
            return true;
        const int number = format_number(format);
        if (const auto answered = week_answers_.find(number); answered != week_answers_.end())
            return answered->second;
        return week_answers_[number] = left_out_accepted(
                   workbench_.console(), decimal_format(number, format_head::number.width),
                   periods_left_out(settings, workbench_.model()));
    }

    std::optional<PagePicture> picture_of(FormatRecords format) {
        const std::string name(
            format_record(format, format_picture::code).text(format_picture::file_name));
        if (is_blank(name))
            return std::nullopt;
        if (!pictures_.contains(name))
            pictures_[name] = picture_load(workbench_.console(), name);

        const DataRecord frame = format_record(format, format_picture_frame::code);
        // Both edges belong to the frame: top 5 and bottom 14 give a height of 10. An edge below 1
        // is raised to 1 before the size is worked out.
        const int top = std::max(frame.number(format_picture_frame::top), 1);
        const int left = std::max(frame.number(format_picture_frame::left), 1);
        return PagePicture{pictures_[name],
                           {.row = top,
                            .column = left,
                            .height = frame.number(format_picture_frame::bottom) - top + 1,
                            .width = frame.number(format_picture_frame::right) - left + 1}};
    }

    // There is no default case, so a type without a case of its own prints nothing.
    void elements_print(const FormatJob& job) const {
        switch (job.settings.type) {
        case FormatType::line_per_period: return period_rows_print(job);
        case FormatType::line_per_day: return day_rows_print(job);
        case FormatType::week_summary: return week_columns_print(job);
        case FormatType::summary_line_per_element: return element_rows_print(job);
        case FormatType::summary_line_per_period: return element_columns_print(job);
        case FormatType::room_statistics: return occupancy_list_print(job);
        case FormatType::free_periods: return free_periods_print(job);
        case FormatType::export_lines: return export_lines_print(job, !has_printed_);
        case FormatType::subject_timetable: return subject_timetable_print(job);
        }
    }

    Workbench& workbench_;
    PrintDriver& printer_;
    // Held by reference, like the request and the callback, which is enough because the run lives
    // only inside `formats_print`.
    const FormatFile& file_;
    const FormatRunRequest& request_;
    bool in_colour_;
    const ElementShow& element_show_;
    // As found at the start, for every format but an export and for the end of the run.
    int page_length_;
    bool has_printed_ = false;
    std::map<int, bool> width_answers_;  ///< by format number
    std::map<int, bool> week_answers_;   ///< by format number
    /// By name, so that the user is asked only once for a picture that is missing.
    std::map<std::string, Picture> pictures_;
};

}  // namespace

void formats_print(Workbench& workbench, const FormatFile& file, const FormatRunRequest& request,
                   bool in_colour, const ElementShow& element_show) {
    FormatRun(workbench, file, request, in_colour, element_show).print();
}

// The form uses this to open the destination, and the run for the formats after the first. Both
// texts are copied, so the result does not depend on the records.
OutputChoices format_output_choices(FormatRecords format) {
    const DataRecord head = format_record(format, format_head::code);
    const DataRecord control = format_record(format, format_control::code);
    return {.left_margin = std::string(head.text(format_head::left_margin)),
            .sequence = std::string(control.text(format_control::sequence_name))};
}

}  // namespace kadro::timetable_screens
