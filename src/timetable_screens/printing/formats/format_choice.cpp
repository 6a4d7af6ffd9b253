/*
 * Runs the form on which the user picks formats, elements and copies, and starts the print from
 * it. The form edits the workbench's print request in place, while a second copy of the request
 * lets the field checks tell what the user has just changed. The key that ends the form decides
 * what follows: the list of formats, the dates and then a print, or a print at once. Escape leaves
 * the loop, after which the element popup and the printer are closed.
 */
#include "timetable_screens/printing/formats/format_choice.h"

#include "data_format/elements.h"
#include "data_format/text.h"
#include "engine/weeks/week_selection.h"
#include "framework/keybar/screen_functions.h"
#include "framework/lists/pick_list.h"
#include "framework/print/print_driver.h"
#include "timetable_screens/printing/formats/format_run.h"
#include "timetable_screens/printing/formats/format_settings.h"
#include "timetable_screens/printing/messages.h"
#include "timetable_screens/program/commands.h"
#include "timetable_screens/program/screen_memory.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/weeks/week_range.h"
#include "timetable_screens/window/element_info.h"
#include "timetable_screens/window/element_search.h"

namespace kadro::timetable_screens {
namespace {

constexpr int form_layout = 3021;
constexpr int form_slot = 3;
// `form_run` also recognises a click on the dates by this layout number, so the window shown and
// the test there have to use the same one.
constexpr int dates_layout = 3023;
constexpr int dates_row = 20;
constexpr int dates_column = 47;
constexpr int list_layout = 3024;
constexpr int list_slot = 18;

constexpr int title_row = 3;
constexpr int title_column = 40;
constexpr int title_width = 38;
constexpr int progress_row = 2;
constexpr int progress_column = 73;
constexpr int info_layout = 3020;
/// Below the form's frame, which ends at row 12.
constexpr int info_row = 13;
constexpr int info_column = -2;

/// In the user's list of formats; the other kinds have the letter of their display mode.
constexpr char zone_letter = 'V';

// F6, F7 and F8 are acted on in `run`, so another key that ends the form needs a branch there too.
constexpr KeyFunction form_functions[] = {
    function_list_function,
    {Key::f6, print_text::date_range_function, print_text::date_range_help},
    {Key::f7, print_text::format_list_function, print_text::format_list_help},
    {Key::f8, print_text::print_function, print_text::print_help},
};

std::string list_number_of(FormatRecords format) {
    return decimal_format(format_number(format), format_head::number.width);
}

// A zone format is listed like the others, though `print` turns it away. Its letter is fixed, so
// no display mode is looked up for it.
std::string format_list_line(Console& console, FormatRecords format) {
    constexpr int title_columns = 17;
    const ElementKind kind = format_kind(format);
    return padded(format_title(format), title_columns) +
           decimal_format(static_cast<int>(format_type(format)), format_head::type.width) + "    " +
           (kind == ElementKind::zone ? zone_letter
                                      : display_mode_letter(console, display_mode_showing(kind)));
}

class FormatChoice {
public:
    explicit FormatChoice(Workbench& workbench)
        : workbench_(workbench), console_(workbench.console()), request_(workbench.print_request()),
          window_(console_.windows(), form_layout,
                  {.slot = form_slot, .row = 2, .column = 2, .height = 9, .width = 76}),
          target_(workbench, true), offers_changes_(workbench.memory().diagnosis.compared) {
        // A tick left over from an earlier visit is dropped when there is no comparison now,
        // because the form then has no field in which the user could remove it.
        request_.only_changed &= offers_changes_;
        // The load has to come before the list numbers are preset, as there are no formats until
        // then. Numbers that the request already holds are kept.
        file_.print_format_file_load(workbench);
        if (is_blank(request_.first_list) && !file_.formats().empty())
            list_numbers_set(file_.formats().front());
    }

    // F6 prints as soon as the dates are confirmed, and goes back to the form when they are left
    // with Escape. After the list of formats or a print the form is built afresh, so it shows
    // whatever these have changed in the request.
    void run() {
        for (Key key = Key::none; key != Key::escape;) {
            key = form_run();
            if (key == Key::f7)
                format_list_run();
            else if (key == Key::f8 || (key == Key::f6 && dates_ask()))
                print();
        }
    }

private:
    // The form ------------------------------------------------------------------------------------

    Key form_run() {
        console_.windows().select(form_slot);
        console_.key_bar().function_key_bar_show({print_text::format_key_bar}, form_functions);
        week_range_show(workbench_, dates_layout, dates_row, dates_column);
        format_show();

        // Cleared first, so that a click from before is not taken for the one that ends this form.
        console_.click() = {};
        const auto help = console_.help_lend(print_text::format_form_help);
        const Key key = field_form_run(console_, form());
        // A waiting command comes before any click: Escape then reaches `run` unchanged and ends
        // the screen.
        if (key != Key::escape || console_.commands().waiting)
            return key;
        // A click beside the form ends it like Escape.
        const int clicked = console_.click().window;
        // A click on the output window counts as F8 and one on the dates as F6. Anywhere else it
        // stays Escape and leaves the screen.
        if (clicked == OutputTarget::slot)
            return Key::f8;
        return console_.windows().text_window_record_get(clicked).layout == dates_layout ? Key::f6
                                                                                         : key;
    }

    std::vector<FieldFormEntry> form() {
        // The inner function takes `check` by value, because the field calls it when this helper
        // has long returned. The text itself goes in by reference, so typing changes the request
        // directly.
        const auto text = [&](std::string& value, int width, bool (FormatChoice::*check)()) {
            return checked_text_field(console_, value, width,
                                      [this, check] { return (this->*check)(); });
        };
        // The kind is asked for through a function and not handed over as a value, since another
        // list number can change it while the form is open.
        const auto key = [&](ElementChoice& choice, bool (FormatChoice::*check)()) {
            return checked_field(element_key_field(
                                     workbench_, [this] { return request_.key_kind; }, choice),
                                 [this, check] { return (this->*check)(); });
        };
        using namespace print_text;
        std::vector<FieldFormEntry> form{
            {list_numbers, 2, 3},
            {from, 3, 5, text(request_.first_list, 2, &FormatChoice::list_from_check)},
            {until, 3, 20, text(request_.last_list, 2, &FormatChoice::list_to_check)},
            {element_keys, 5, 3},
            {from, 6, 5, key(request_.first_element, &FormatChoice::element_from_check)},
            {until, 6, 30, key(request_.last_element, &FormatChoice::element_to_check)},
            {copies, 7, 3, number_field(console_, request_.copies, 2)},
            {department, 8, 3,
             text(request_.department, department_head::key.width,
                  &FormatChoice::department_check)},
            {only_marked, 9, 3, yes_no_field(console_, request_.only_marked), LabelPlace::behind},
        };
        if (offers_changes_)
            form.push_back({only_changed, 10, 3, yes_no_field(console_, request_.only_changed),
                            LabelPlace::behind});
        // From here on a difference between `request_` and `shown_` means input by the user, or a
        // change that a check has yet to copy over.
        shown_ = request_;
        return form;
    }

    /// Empty when the list number is wrong.
    FormatRecords first_format() const {
        // A blank number finds nothing either, so `print` looks at the text itself to tell blank
        // from wrong.
        const auto found = file_.print_format_find(request_.first_list);
        return found ? file_.formats()[*found] : FormatRecords{};
    }

    // Does more than show: it also moves the request to the format's kind. After a change from
    // classes to teachers a typed key goes back to the first or last of all, while "#3" stays. A
    // zone format or a wrong number leaves the kind as it was.
    void format_show() {
        const FormatRecords format = first_format();
        std::string title = format.empty() ? "" : format_title(format);
        if (!format.empty() && format_kind(format) != ElementKind::zone) {
            request_.key_kind_set(format_kind(format));
            // A damaged format may name a kind that has no letter to show, and no cell shows it.
            const CellDisplayMode mode = display_mode_showing(request_.key_kind);
            if (const int legend = display_mode_legend(mode);
                legend != 0 && kind_shown_by(mode) == request_.key_kind)
                title = padded(title, print_title_width + 1) + console_.message_line(legend);
        }
        console_.field_show(title, title_row, title_column, title_width, Colour::accent);
        target_.show(format_output_choices(format));
        first_element_show();
    }

    void first_element_show() {
        element_info_popup_show(
            workbench_, element_search(workbench_, request_.key_kind, request_.first_element.text),
            info_row, info_column, element_info_slot, info_layout);
    }

    // Sets both ends, so that a newly chosen format is printed alone until the user names a later
    // last one.
    void list_numbers_set(FormatRecords format) {
        request_.first_list = request_.last_list = list_number_of(format);
    }

    // Blank passes without a message, so the field can be left empty; `print` then does nothing.
    bool list_number_check(std::string_view number) {
        const bool found = file_.print_format_find(number).has_value();
        if (!found && !is_blank(number))
            console_.message_show(print_text::wrong_list_number, BoxKind::notice);
        return found || is_blank(number);
    }

    bool list_from_check() {
        if (!list_number_check(request_.first_list))
            return false;
        // Only a changed number takes the last one along. With 3 to 7 on the form, typing 5 as the
        // first gives 5 to 5, but passing through the field with 3 unchanged keeps the 7.
        if (!first_format().empty() && request_.first_list != shown_.first_list)
            list_numbers_set(first_format());
        shown_.first_list = request_.first_list;
        format_show();
        // `format_show` may have replaced the keys for a new kind. Copying them here keeps
        // `element_to_check` from taking that for typing by the user.
        shown_.first_element = request_.first_element;
        shown_.last_element = request_.last_element;
        return true;
    }

    // A last number that stands earlier in the file than the first passes here;
    // `FormatFile::range` then gives the first format alone.
    bool list_to_check() { return list_number_check(request_.last_list); }

    /// One key alone means one timetable, until the user names the last one too.
    bool element_from_check() {
        // Typing "1A" over "#1" makes the last key "1A" as well, while "#3" leaves it at "#999".
        // The copy goes into `shown_` too, or `element_to_check` would count it as typed.
        const std::string& text = request_.first_element.text;
        if (trimmed(text) != trimmed(shown_.first_element.text) && !text.starts_with('#') &&
            !last_key_typed_)
            shown_.last_element = request_.last_element = request_.first_element;
        shown_.first_element = request_.first_element;
        first_element_show();
        return true;
    }

    // The flag stays set through later passes of the form, until a print clears it, so a last key
    // that the user has typed is not overwritten by a new first one.
    bool element_to_check() {
        last_key_typed_ |= trimmed(request_.last_element.text) != trimmed(shown_.last_element.text);
        return true;
    }

    // Blank stands for all departments. Other text is replaced by the key of the department found,
    // which is what the run compares with; if there is none, the field is emptied and the check
    // fails.
    bool department_check() {
        const engine::Model& model = workbench_.model();
        if (is_blank(request_.department))
            return true;
        const engine::ElementRecord* const found = model.element(
            engine::element_search(model, ElementKind::department, trimmed(request_.department))
                .element);
        request_.department = found != nullptr ? found->key : "";
        if (found == nullptr)
            console_.message_show(print_text::department_not_defined, BoxKind::notice);
        return found != nullptr;
    }

    // The function keys ---------------------------------------------------------------------------

    bool dates_ask() {
        return dated_range_form_run(workbench_, dates_layout, dates_row, dates_column + 2) !=
               Key::escape;
    }

    void format_list_run() {
        const std::vector<FormatRecords>& formats = file_.formats();
        console_.windows().window_layout_define(
            list_layout, {.slot = list_slot,
                          .row = -5,
                          .column = -2,
                          .height = 15,
                          .width = 26,
                          .title = console_.message_line(print_text::formats_title),
                          .scroll_bar = true});
        const auto format_at = [&](int index) { return formats[static_cast<std::size_t>(index)]; };
        // Only the list numbers change here. The kind and the keys follow when the form is shown
        // again. A blank or wrong number starts the list at its first entry.
        const ListResult result = pick_list_run(
            console_,
            {.layout = list_layout,
             .count = static_cast<int>(formats.size()),
             .start = static_cast<int>(file_.print_format_find(request_.first_list).value_or(0)),
             .text = [&](int index) { return format_list_line(console_, format_at(index)); },
             .header_text = print_text::formats_heading,
             .header_lines = 1});
        if (result.chosen())
            list_numbers_set(format_at(result.entry));
    }

    // Only the first format is tested here; a zone format further on in the range is reported by
    // the run. The colour is read after the device has been prepared, since
    // `format_output_choices` does not set it.
    void print() {
        const FormatRecords format = first_format();
        if (is_blank(request_.first_list))
            return;
        if (format.empty() || format_kind(format) == ElementKind::zone) {
            console_.message_show(format.empty() ? print_text::wrong_list_number
                                                 : print_text::format_for_zones,
                                  BoxKind::notice);
            return;
        }
        OutputChoices output = format_output_choices(format);
        if (!target_.print_device_prepare(output))
            return;
        formats_print(workbench_, file_, request_, output.in_colour,
                      [&](const engine::ElementRecord& element) { progress_show(element); });
        // The next print starts over: a new first key takes the last one along again.
        last_key_typed_ = false;
    }

    void progress_show(const engine::ElementRecord& element) {
        const WindowScope scope(console_.windows(), form_slot);
        console_.field_show_capitalised(element.key, progress_row, progress_column, key_width);
    }

    Workbench& workbench_;
    Console& console_;
    FormatRunRequest& request_;
    FormatRunRequest shown_;  ///< as it was before the user's last input
    OpenWindow window_;
    OutputTarget target_;
    FormatFile file_;
    bool offers_changes_;
    bool last_key_typed_ = false;
};

}  // namespace

void formats_print_run(Workbench& workbench) {
    engine::week_selection_apply(workbench.model());
    workbench.menu2_header_show(print_text::screen_title);
    workbench.menu_bar_set(MenuBar::printing);
    workbench.console().key_bar().function_key_marks_reset();
    // The temporary ends with this statement, so its window is gone before the popup and the
    // printer are closed below.
    FormatChoice(workbench).run();
    workbench.console().windows().text_window_close(element_info_slot);
    workbench.printer().print_close();
    // Escape ends printing, as the key bar says, and the timetables are shown again; a command
    // chosen from the menu goes first.
    if (CommandQueue& commands = workbench.console().commands(); !commands.waiting)
        commands.post(command::timetable_view);
}

}  // namespace kadro::timetable_screens
