// A module's face: the character screen, the keyboard and mouse, menus, texts and boxes.
//
// Rows and columns count from 1 in the current text window. A negative row counts from its bottom,
// a negative column from its right edge. A text ends at '$' or NUL. What was written reaches the
// window at the next wait or poll, or at `screen_refresh`.
#pragma once

#include "framework/commands/command_queue.h"
#include "framework/commands/menus.h"
#include "framework/files/data_folder.h"
#include "framework/input/field.h"
#include "framework/keybar/function_key_bar.h"
#include "framework/scoped_value.h"
#include "framework/screen/text_windows.h"
#include "framework/text/message_box.h"
#include "platform/launcher_link.h"
#include "platform/platform.h"

#include <memory>
#include <optional>

namespace kadro {

class ScreenPresenter;
class WaitingLoop;
struct InputRequest;

/// How the framework reaches the module above it. Each may be empty.
struct ConsoleHooks {
    /// Commands 500 to 519, as soon as they are taken. When it returns, the module goes on.
    std::function<void(int command)> module_end;
    /// F2, for fields that bring no help of their own.
    FieldHelp field_help;
    /// The Print Screen key, with the rows of the screen.
    std::function<void(const std::vector<std::string>& rows)> screen_print;
};

/// The ids of the framework's own push buttons. A module's buttons take others, all below 100.
namespace screen_button {
inline constexpr int prompt_cancel = 95;
inline constexpr int prompt_confirm = 96;
inline constexpr int stop = 97;
inline constexpr int print_stop = 98;
/// A button is this many cells wider than its label, for a blank on either side.
inline constexpr int label_margins = 2;
}  // namespace screen_button

/// A push button on the character screen.
struct ScreenButton {
    int id = 0;  ///< Below 100.
    std::string label;
    /// On the screen. A negative row counts from the bottom; at a negative column the button ends.
    CellPosition position;
    int width = 0;
    Key key = Key::none;  ///< What a click on it gives.
};

/// The two buttons beside a prompt, each a line of a message.
struct PromptLabels {
    static constexpr int standard = 383;

    int confirm_text = standard;
    int confirm_line = 2;
    int cancel_text = standard;  ///< 0 for no second button.
    int cancel_line = 1;
};

struct PopupChoice {
    int command = command::none;
    /// The function key that closed the pop-up, if one did.
    Key key = Key::none;
};

class Console {
public:
    Console(Platform& platform, const ModuleIdentity& identity, Configuration configuration,
            ScreenStatus status);
    ~Console();

    Platform& platform() const { return platform_; }
    const ModuleIdentity& identity() const { return identity_; }
    const Configuration& configuration() const { return configuration_; }
    DataFolder& data_folder() { return data_folder_; }
    const DataFolder& data_folder() const { return data_folder_; }
    /// Only to look: the data cannot be changed nor saved, by the configuration or because
    /// another program holds the folder.
    void view_only_set() { configuration_.view_only = true; }
    ScreenStatus& status() { return status_; }
    MessageTexts& texts() { return texts_; }
    TextWindows& windows() { return windows_; }
    FunctionKeyBar& key_bar() { return key_bar_; }
    Menus& menus() { return menus_; }
    CommandQueue& commands() { return commands_; }
    ConsoleHooks& hooks() { return hooks_; }

    int rows() const { return windows_.rows(); }
    int columns() const { return windows_.columns(); }

    // Texts ---------------------------------------------------------------------------------------

    /// A line of a message as it is stored. A missing line is empty, and a missing message gives
    /// its number.
    std::string message_text_copy(int number, int line = 1);
    /// The same, ready to show: placeholders filled, and blanks for the underscores.
    std::string message_line(int number, const MessageArguments& arguments = {}, int line = 1,
                             Spacing spacing = Spacing::squeezed);

    // Output --------------------------------------------------------------------------------------

    /// Exactly `length` characters: cut, or filled with blanks.
    void field_show(std::string_view text, int row, int column, int length,
                    Colour colour = Colour::normal, TextFlow flow = TextFlow::words);
    /// With capitalised words, if the configuration asks for them.
    void field_show_capitalised(std::string_view text, int row, int column, int length,
                                Colour colour = Colour::normal);
    void window_text_show(std::string_view text, int row, int column,
                          Colour colour = Colour::normal, TextFlow flow = TextFlow::words);
    /// For a heading whose words must stand over columns, show `message_line` as a text instead.
    void window_message_show(int number, int row, int column, Colour colour = Colour::normal,
                             const MessageArguments& arguments = {}, int line = 1);
    /// Closes all windows, and removes the prompt buttons and the labels of the key bar.
    void screen_clear();
    /// Paints at once, for work that neither waits nor polls.
    void screen_refresh();
    /// Fits the grid to the window anew. The running screen is then built again.
    void screen_font_fit();

    // Input ---------------------------------------------------------------------------------------
    // While a command waits, every input answers Escape at once and changes nothing.

    /// Edits a field as long as the text. F1 opens the list of functions and F2 the help. Escape
    /// keeps what was typed; a menu command does not.
    FieldResult field_input(std::string& text, int row, int column,
                            const FieldOptions& options = {});
    /// Waits for any key, a typed character too, with the caret at a cell. Help as in a field.
    KeyPress key_read(int row, int column, const FieldOptions& options = {});
    /// Waits for any key, without a caret. F1 opens the list of functions.
    KeyPress key_wait();
    /// Lets the window live, and takes a key if one is there; otherwise `Key::none`. A menu command
    /// answers Escape once, when it arrives.
    KeyPress key_poll();
    /// The next input that waits answers this key instead.
    void key_queue(Key key);
    void key_queue_clear();

    /// Where the last `Key::click` was. A drag may set it to act out a click.
    MouseRequest& click();
    /// What the last `Key::scroll` asked for.
    const ScrollRequest& scroll() const;

    /// Replaces a button of the same id.
    void button_show(const ScreenButton& button);
    void button_remove(int id);
    /// The button of this id, while it is shown.
    std::optional<ScreenButton> button(int id) const;
    /// "Sim" (`Key::confirm`) and below it "Cancelar" (Escape), next to a cell of the screen. They
    /// go when an input answers one of the two keys, or when the screen is cleared.
    void prompt_buttons_show(int row, int column, const PromptLabels& labels = {});
    /// The same, at an offset from the window of a layout; a negative column counts from its right.
    void prompt_buttons_place(int layout, int row_offset, int column_offset,
                              const PromptLabels& labels = {});
    /// The same, outside the window of a layout: right of it where they fit, else left of it.
    void prompt_buttons_beside(int layout, const PromptLabels& labels = {});
    void prompt_buttons_remove();

    // Boxes ---------------------------------------------------------------------------------------

    /// A box of the desktop; only `BoxKind::show_only` is a text window.
    Answer message_show(const BoxRequest& request);
    Answer message_show(int message, BoxKind kind, const MessageArguments& arguments = {});
    Answer message_show(std::initializer_list<int> messages, BoxKind kind,
                        const MessageArguments& arguments = {});
    /// A text window of any kind, answered with a letter.
    Answer message_box_show(const BoxRequest& request);
    /// A text window with a field as long as the text before its last line.
    FieldResult message_box_input(const BoxRequest& request, std::string& text,
                                  const FieldOptions& options = {});

    // Help ----------------------------------------------------------------------------------------

    /// The help text that F2 shows from now on; 0 for the general one.
    void help_set(int number) { help_number_ = number; }
    int help_number() const { return help_number_; }
    /// Lends a screen its help for as long as the loan lives; then F2 shows the one before again.
    [[nodiscard]] ScopedValue<int> help_lend(int number) { return {help_number_, number}; }
    /// Four lines for each text, at the foot of the screen unless a row is given. The window stays
    /// until the next input ends. Nothing opens when the first text does not exist.
    void help_window_show(std::span<const int> numbers, const MessageArguments& arguments = {},
                          int row = 0);
    /// As a row of the whole screen, counted from the bottom: the line above the key bar's prompt.
    static constexpr int help_line_row = -5;
    /// The line above the key bar's prompt, which tells about the current field.
    void help_line_show(std::string_view text);
    /// Shows a message there, and remembers the longer help for F2.
    void field_help_line_show(int line_text, int help_number,
                              const MessageArguments& arguments = {});

    // Commands ------------------------------------------------------------------------------------

    /// The dispatcher's wait: takes the pending command, or waits for one when there is none yet.
    int main_menu_wait();
    /// A sub-menu's wait: the pending command, or `command::none` when a new one is waiting.
    int menu_choice_get();
    /// Takes the pending command as the chosen one; an end command goes to the module's hook.
    int command_choice_set();
    /// Runs a pop-up of the menu table, or one that was built for the occasion.
    PopupChoice popup_menu_run(int popup_id);
    PopupChoice popup_menu_run(std::span<const MenuItem> items);
    /// The choice becomes the pending command; without one, the previous command waits again.
    int popup_command_run(int popup_id);
    /// Ticks an item of the menu bar, and marks the function that it stands for.
    void menu_item_check(int id, bool checked = true);
    void menu_item_uncheck(int id) { menu_item_check(id, false); }

    // The module ----------------------------------------------------------------------------------

    /// Writes the status file and leaves the module from any depth.
    [[noreturn]] void program_end(ModuleCode next);

    enum class PlanSlot {
        lesson_number = 0,
        cell_width = 1,
        interactive = 2,
        cell_height = 3,
        client_width = 4,
        columns = 5,
        period_width = 6,
        first_day = 9,
        first_period = 10,
        first_line = 11,
    };
    /// Tells an outside planning program one value. Only main menu II does.
    void plan_dialog_notify(PlanSlot slot, int value);

private:
    friend class WaitingLoop;

    void grid_fit();
    KeyPress input_wait(const InputRequest& request);
    Key help_keys_handle(Key key, const FieldOptions& options);
    bool field_help_show(const FieldOptions& options);
    /// Whether F2, handled into `handled`, has left a help window open: the key that closes it
    /// then does nothing else.
    bool help_left_open(Key handled) const;
    void help_window_close();

    Platform& platform_;
    const ModuleIdentity& identity_;
    Configuration configuration_;
    DataFolder data_folder_;
    ScreenStatus status_;
    MessageTexts texts_;
    Palette palette_;
    TextWindows windows_;
    FunctionKeyBar key_bar_;
    Menus menus_;
    CommandQueue commands_;
    ConsoleHooks hooks_;
    std::unique_ptr<ScreenPresenter> presenter_;
    std::unique_ptr<WaitingLoop> loop_;
    PlanDialogBlock plan_dialog_block_{};
    int help_number_ = 0;
    bool help_window_open_ = false;
};

}  // namespace kadro
