// The console's texts and output. Its input is in input/, its boxes in text/, and its waits for
// commands in commands/.

#include "framework/console.h"

#include "data_format/code_page.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "framework/input/waiting_loop.h"
#include "framework/messages.h"
#include "framework/program/program.h"
#include "framework/screen/screen_presenter.h"
#include "framework/settings/settings_files.h"
#include "platform/dialogs.h"

namespace kadro {
namespace {

constexpr char main_menu_2_letter = 'U';

Font font_of(const ScreenFont& font, bool fixed_pitch) {
    return {.face = to_utf8(font.face), .weight = font.weight, .fixed_pitch = fixed_pitch};
}

/// The desktop's own dialogs speak with the module's texts.
DialogWords dialog_words_of(Console& console) {
    namespace words = framework_msg::dialog_words;
    const auto word = [&console](int number) {
        return to_utf8(trimmed(console.message_text_copy(number)));
    };
    return {.yes = word(words::yes),
            .no = word(words::no),
            .ok = word(words::ok),
            .cancel = word(words::cancel),
            .open = word(words::open),
            .save = word(words::save),
            .file_types = word(words::file_types),
            .folder = word(words::folder),
            .file = word(words::file),
            .font_title = word(words::font_title)};
}

}  // namespace

// Members are built in the order of their declaration in the class, not of this list. It matters:
// the palette reads the configuration, the windows take the palette and the status, the key bar
// takes the windows and the texts, and the presenter and the loop receive the whole console.
Console::Console(Platform& platform, const ModuleIdentity& identity, Configuration configuration,
                 ScreenStatus status)
    : platform_(platform), identity_(identity), configuration_(std::move(configuration)),
      status_(std::move(status)), texts_(identity), palette_(configuration_),
      windows_(palette_, status_), key_bar_(windows_, texts_, identity.shows_answer_labels),
      menus_(platform.window(), identity, texts_),
      presenter_(std::make_unique<ScreenPresenter>(*this, palette_)),
      loop_(std::make_unique<WaitingLoop>(*this)) {
    platform.window().open(to_utf8(trimmed(identity.version_text)), {symbol_svg(identity.icon)});
    // Looking up the words may report a missing text to the window, so the window is opened first.
    platform.dialogs().words_set(dialog_words_of(*this));
    grid_fit();
}

// Defined here because the header only declares ScreenPresenter and WaitingLoop, and their
// unique_ptr members need the complete types to delete them.
Console::~Console() = default;

std::string Console::message_text_copy(int number, int line) {
    if (std::optional<std::string> text = texts_.message_text_get(number, line))
        return std::move(*text);
    // A message that exists but lacks this line gives an empty text. Only a wholly unknown number
    // is reported, and then shown in place of the text.
    if (texts_.exists(number))
        return {};
    platform_.window().text_missing_report(number);
    return message_number_show(number);
}

std::string Console::message_line(int number, const MessageArguments& arguments, int line,
                                  Spacing spacing) {
    // Underscores are blanked before the arguments go in, so an underscore within an argument,
    // such as a file name, is kept.
    return message_placeholders_expand(underscores_blanked(message_text_copy(number, line)),
                                       arguments, spacing);
}

void Console::field_show(std::string_view text, int row, int column, int length, Colour colour,
                         TextFlow flow) {
    // The text is cut at its end mark before it is filled up: "AB$CD" at length 4 gives "AB" and
    // two blanks, which cover what stood there.
    windows_.window_text_put(padded(text_until_end(text), length), row, column, colour, flow);
}

void Console::field_show_capitalised(std::string_view text, int row, int column, int length,
                                     Colour colour) {
    field_show(configuration_.capitalises_words ? words_capitalise(text) : std::string(text), row,
               column, length, colour);
}

void Console::window_text_show(std::string_view text, int row, int column, Colour colour,
                               TextFlow flow) {
    windows_.window_text_put(text_until_end(text), row, column, colour, flow);
}

void Console::window_message_show(int number, int row, int column, Colour colour,
                                  const MessageArguments& arguments, int line) {
    window_text_show(message_line(number, arguments, line), row, column, colour, TextFlow::prose);
}

void Console::screen_clear() {
    prompt_buttons_remove();
    windows_.screen_clear();
    key_bar_.screen_cleared();
}

void Console::screen_refresh() {
    // The presenter has to bring the written text to the window before the repaint, or the old
    // content would be painted.
    presenter_->present();
    platform_.window().repaint();
}

void Console::screen_font_fit() {
    grid_fit();
    // With the flag up, every input answers Escape and the running screen returns. The pending
    // command is left alone and still names that screen's command, so the dispatcher runs it again
    // on the new grid.
    commands_.waiting = true;
}

void Console::grid_fit() {
    const GridMetrics grid =
        platform_.window().screen_font_fit({.columns = status_.columns,
                                            .fewest_rows = TextWindows::fewest_rows,
                                            .most_rows = TextWindows::most_rows,
                                            .variable_font = font_of(status_.variable_font, false),
                                            .fixed_font = font_of(status_.fixed_font, true)});
    // The column count is given and the window answers with the rows that fit. The resize comes
    // before `columns()` is read below, since that asks the windows.
    windows_.resize(grid.rows, status_.columns);
    presenter_->screen_invalidate_all();

    plan_dialog_notify(PlanSlot::cell_width, grid.cell_width);
    plan_dialog_notify(PlanSlot::cell_height, grid.cell_height);
    plan_dialog_notify(PlanSlot::client_width, grid.client_width);
    plan_dialog_notify(PlanSlot::columns, columns());
}

void Console::plan_dialog_notify(PlanSlot slot, int value) {
    if (identity_.module_letter != main_menu_2_letter)
        return;
    // One slot changes, but the whole block is sent, so the receiver also gets the values set
    // earlier. Slots are 16 bits wide: a value must lie between -32768 and 32767. Other modules
    // return above without touching the block.
    plan_dialog_block_[static_cast<int>(slot)] = static_cast<std::int16_t>(value);
    platform_.launcher().plan_dialog_broadcast(plan_dialog_block_);
}

void Console::program_end(ModuleCode next) {
    // Window places and fonts are not worth holding up the end for, but the user is to know that
    // they were not kept. In a folder that another program holds, nothing is written.
    if (!data_folder_.held_elsewhere() &&
        !status_save(platform_.files(), identity_.module_letter, status_))
        save_failure_show(*this, framework_msg::status_not_saved,
                          {.text_e = path_text(status_file(identity_.module_letter))},
                          status_file(identity_.module_letter));
    // Thrown even when saving has failed. The exception runs the destructors of all screens on its
    // way up, so this must not be called from a destructor or a noexcept function, where it would
    // terminate the program.
    throw ProgramEnd{next};
}

}  // namespace kadro
