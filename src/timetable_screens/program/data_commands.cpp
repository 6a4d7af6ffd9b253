/*
 * Saves the data to the standard file or to a chosen one, and reads another file in. Saving under
 * a name goes through the file dialog and a form for the header and footer texts before anything
 * is written. Reading first offers to save changes by that same route, then has the file chosen,
 * its header shown and its access key asked for, and finally posts the file to the workbench for
 * loading. In the functions that return a bool, each step that is cancelled or fails ends the
 * whole command with false.
 */
#include "timetable_screens/program/data_commands.h"

#include "framework/files/access_key.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "framework/keybar/screen_functions.h"
#include "timetable_screens/forms/field_form.h"
#include "timetable_screens/program/data_file.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/workbench.h"

#include <array>

namespace kadro::timetable_screens {
namespace {

constexpr int texts_form_layout = 3029;
constexpr int texts_form_slot = 20;
constexpr KeyFunction texts_form_functions[] = {
    function_list_function,
    {Key::f8, msg::save_with_texts, msg::save_with_texts_help},
};
// The field of the page header serves the footer records too, so its place and width have to fit
// both.
constexpr Field printout_text = page_header::text;
// The order ties the records to the form: texts 0 and 1 are the header lines in rows 5 and 6,
// texts 2 and 3 the footer lines in rows 9 and 10.
constexpr std::array printout_text_positions = {page_header::position, page_header::second_position,
                                                page_footer::position,
                                                page_footer::second_position};

/// The two header and the two footer lines of printouts; false when the user cancels.
bool save_as_texts_form_run(Workbench& workbench) {
    Console& console = workbench.console();
    engine::RecordStore& store = workbench.model().store;
    // The form edits these copies, and the records change only after it is confirmed. The fields
    // refer to the strings, which therefore have to live until the form has run.
    std::array<std::string, printout_text_positions.size()> texts;
    for (std::size_t line = 0; line < texts.size(); ++line)
        texts[line] = store.header(printout_text_positions[line]).text(printout_text);
    const auto field = [&](std::string& text) {
        return text_field(console, text, printout_text.width, {.lower_case = true});
    };
    const FieldFormEntry form[] = {
        {.label = msg::change_header_and_footer, .row = 2, .column = 3},
        {.label = msg::page_header, .row = 4, .column = 3},
        {.row = 5, .column = 5, .field = field(texts[0])},
        {.row = 6, .column = 5, .field = field(texts[1])},
        {.label = msg::page_footer, .row = 8, .column = 3},
        {.row = 9, .column = 5, .field = field(texts[2])},
        {.row = 10, .column = 5, .field = field(texts[3])},
        {.label = msg::save_form_keys, .row = 12, .column = 3},
    };
    const OpenWindow window(console.windows(), texts_form_layout,
                            {.slot = texts_form_slot,
                             .row = 9,
                             .column = 36,
                             .height = 11,
                             .width = 40,
                             .title = console.message_line(msg::school_texts)});
    console.prompt_buttons_beside(texts_form_layout);
    console.key_bar().function_key_bar_show({msg::texts_form_key_bar}, texts_form_functions);
    const Key key = field_form_run(console, form);
    console.key_bar().function_key_bar_show({});
    console.prompt_buttons_remove();
    // Any key other than confirm that ends the form counts as cancelling, and the edited texts are
    // dropped.
    if (key != Key::confirm)
        return false;
    for (std::size_t line = 0; line < texts.size(); ++line)
        store.header(printout_text_positions[line]).set(printout_text, texts[line]);
    return true;
}

}  // namespace

// The order of the conditions matters: a refused change prevents the write, and whether changes
// remain can be asked only after it, as that is what shows an incomplete save.
void data_save_run(Workbench& workbench) {
    workbench.console().screen_refresh();
    // A file that lacks some positions has been named a failure already, and is no success.
    if (!workbench.change_refused() && workbench.data_file().data_write(standard_data_file) &&
        !workbench.changed())
        workbench.console().message_show(msg::data_saved, BoxKind::notice);
}

bool data_save_as_run(Workbench& workbench, Overwrite overwrite) {
    if (workbench.change_refused())
        return false;
    DataFile& data_file = workbench.data_file();
    const std::optional<Path> file = data_file_dialog_run(
        workbench.console(), {.title = msg::save_in_file,
                              .preset = data_file.own_file(),
                              .for_writing = true,
                              .overwrites_unasked = overwrite == Overwrite::silently});
    if (!file)
        return false;
    data_file.own_file_set(*file);
    if (!save_as_texts_form_run(workbench))
        return false;
    if (data_file.data_write(*file))
        return true;
    // A file that could not be written does not stay the workbench's own, so the next dialog
    // offers the standard file again.
    data_file.own_file_set(standard_data_file);
    return false;
}

bool data_read_run(Workbench& workbench) {
    Console& console = workbench.console();
    // The question appears only if there are changes. Any answer but yes goes on to the reading
    // without saving them.
    const bool save_first =
        workbench.changed() &&
        console.message_show(msg::save_changed_data, BoxKind::yes_preset) == Answer::yes;
    // If the user wanted to save and that was cancelled or failed, nothing is read, as loading
    // would cost the changes.
    if (save_first && !data_save_as_run(workbench))
        return false;
    // The checks that follow run from left to right: the file is looked at only if one was chosen,
    // and the key is asked for only after the header has been shown.
    const std::optional<Path> file = data_file_dialog_run(
        console, {.title = msg::read_which_file, .preset = workbench.data_file().own_file()});
    if (!file || !data_file_header_show(console, *file) ||
        !access_key_given(console, access_record_read(console.platform().files(), *file)))
        return false;
    // True therefore means that the load was posted, and not that the data has been read.
    workbench.load_post(*file);
    return true;
}

}  // namespace kadro::timetable_screens
