/*
 * Holds the functions, labels and marks of up to 30 function keys and draws one row of ten at the
 * foot of the screen, below a prompt line. `function_key_bar_show` fills the slots and `row_show`
 * then draws them; later changes of a label or mark go through `label_draw`, which draws only keys
 * of the row shown. `visible_`, `row_shown_` and `highlighted_` decide what appears, and after
 * `screen_cleared` no label is drawn until the next `row_show`. Pointing at a key puts its help in
 * the prompt's place, and clicks are turned back into keys by the same division into places.
 */
#include "framework/keybar/function_key_bar.h"

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/text/placeholders.h"

#include <algorithm>
#include <utility>

namespace kadro {
namespace {

// Rows of the screen, from the bottom.
constexpr int prompt_row = -4;
constexpr int odd_keys_row = -3;
constexpr int even_keys_row = -2;
constexpr int last_row = -1;

constexpr int bar_width = 80;
constexpr int place_width = 15;
constexpr int name_width = 2;
constexpr int answer_column = 78;
constexpr int left_arrow_last_column = 2;
constexpr int right_arrow_column = 79;
/// The columns of the last row in which a click turns the page.
constexpr int page_zone_first_column = 11;
constexpr int page_zone_last_column = 66;

bool is_odd(Key key) {
    return function_number_in_row(key) % 2 == 1;
}

// Keys pair up, an odd one above the next even one, so both get the same column: 1 and 2 give 1, 3
// and 4 give 16, 9 and 10 give 61.
int name_column(Key key) {
    return place_width * ((function_number_in_row(key) - 1) / 2) + 1;
}

/// The last row scrolls: sideways at its two ends, and a page down in its middle.
Key scroll_zone_key(int column) {
    // Columns 3 to 10 and 67 to 78 lie in no zone and stay plain clicks.
    if (column <= left_arrow_last_column)
        return Key::control_left;
    if (column >= right_arrow_column)
        return Key::control_right;
    return column >= page_zone_first_column && column <= page_zone_last_column ? Key::page_down
                                                                               : Key::click;
}

}  // namespace

FunctionKeyBar::FunctionKeyBar(TextWindows& windows, const MessageTexts& texts,
                               bool shows_answer_labels)
    : windows_(windows), texts_(texts), shows_answer_labels_(shows_answer_labels) {}

// Null for a key without a slot, so callers that take a key from outside test the result. The row
// is checked before the number becomes an index, which is 0 for key number 1.
FunctionKeyBar::Slot* FunctionKeyBar::slot_of(Key key) {
    return is_function_key(key) && function_row(key) < row_count ? &slots_[function_number(key) - 1]
                                                                 : nullptr;
}

void FunctionKeyBar::function_key_bar_show(std::initializer_list<int> bar_texts,
                                           std::span<const KeyFunction> functions) {
    // The explicit span selects the other overload; passing the list itself would call this one
    // again.
    function_key_bar_show(std::span(bar_texts.begin(), bar_texts.size()), functions);
}

void FunctionKeyBar::function_key_bar_show(std::span<const int> bar_texts,
                                           std::span<const KeyFunction> functions) {
    // A 0 ends the rows early: {501, 0, 502} leaves one row. The rows must be stored before the
    // loop below, because `bar_label` reads them.
    bar_texts_.assign(bar_texts.begin(), std::find(bar_texts.begin(), bar_texts.end(), 0));
    bar_texts_.resize(std::min(rows_present(), row_count));
    for (int number = 1; number <= row_count * keys_per_row; ++number) {
        const Key key = function_key(number);
        // Replaces function and label but leaves `marked` alone. The functions passed in are set
        // after this loop, which would otherwise wipe them.
        slot_of(key)->function = {.key = key};
        slot_of(key)->label = bar_label(key);
    }
    for (const KeyFunction& function : functions)
        function_set(function);
    row_show(0);
}

std::string FunctionKeyBar::bar_label(Key key) const {
    // A row without a bar text has no labels; the test also keeps the index below within
    // `bar_texts_`.
    if (function_row(key) >= rows_present())
        return {};
    const std::string line =
        texts_.message_text_get(bar_texts_[function_row(key)], is_odd(key) ? 2 : 3).value_or("");
    // For key 3 this takes 13 columns from column 18, just after the key's name in columns 16 and
    // 17.
    return std::string(columns_of(line, name_column(key) + name_width, place_width - name_width));
}

void FunctionKeyBar::row_show(int row) {
    // A row that the bar lacks falls back to the first. The highlight is dropped and `visible_`
    // set before any drawing, since `label_draw` reads both.
    row_shown_ = row >= 0 && row < rows_present() ? row : 0;
    highlighted_ = Key::none;
    visible_ = true;

    const WindowScope scope(windows_, whole_screen);
    const auto key_name_put = [this](std::string_view text, int at_row, int column) {
        windows_.window_text_put(text, at_row, column, Colour::selected, TextFlow::prose);
    };
    // Without rows there is no entry of `bar_texts_` to read, so the prompt and label rows are
    // blanked instead, and `labels_draw` then draws nothing.
    if (rows_present() > 0)
        prompt_draw(bar_texts_[row_shown_]);
    else
        for (const int bar_row : {prompt_row, odd_keys_row, even_keys_row})
            windows_.window_text_put(padded({}, bar_width), bar_row, 1, Colour::normal,
                                     TextFlow::prose);
    labels_draw();
    if (shows_answer_labels_) {
        key_name_put("RET", odd_keys_row, answer_column);
        key_name_put("ESC", even_keys_row, answer_column);
    }
    key_name_put("<─"_cp, last_row, 1);
    key_name_put("─>"_cp, last_row, right_arrow_column);
}

void FunctionKeyBar::prompt_draw(int text) {
    prompt_line_draw(texts_.message_text_get(text).value_or(message_number_show(text)));
}

void FunctionKeyBar::prompt_line_draw(const std::string& line) {
    const WindowScope scope(windows_, whole_screen);
    // Padding to the full width wipes what a longer prompt left on the line.
    windows_.window_text_put(padded(trimmed(underscores_blanked(line)), bar_width), prompt_row, 1,
                             Colour::normal, TextFlow::prose);
}

/// As many whole sentences of the function's help as the line holds. When not even the first one
/// does, its one line of text stands there, since a sentence cut off in the middle misleads.
std::string FunctionKeyBar::help_line_of(const KeyFunction& function) const {
    std::string whole;
    for (const std::string& line : texts_.lines(function.help))
        whole += (whole.empty() ? "" : " ") + std::string(trimmed(line));
    if (std::ssize(whole) <= bar_width)
        return whole;
    // Searching back from index 79 finds a full stop that still fits into 80 columns. The result
    // keeps the stop and drops the blank after it.
    const std::size_t end = whole.rfind(". ", bar_width - 1);
    if (end != std::string::npos)
        return whole.substr(0, end + 1);
    if (function.text == 0)
        return {};
    return texts_.message_text_get(function.text).value_or(message_number_show(function.text));
}

void FunctionKeyBar::labels_draw() {
    for (int number = 1; number <= keys_per_row; ++number)
        label_draw(function_key_in_row(row_shown_, number));
}

void FunctionKeyBar::label_draw(Key key) {
    // A change to a key of another row is kept in its slot and appears when `row_show` brings that
    // row up.
    if (!visible_ || rows_present() == 0 || !slot_of(key) || function_row(key) != row_shown_)
        return;
    const Slot& slot = *slot_of(key);
    const int row = is_odd(key) ? odd_keys_row : even_keys_row;
    const std::string name = 'F' + decimal_format(function_number_in_row(key), 1);
    // The highlight wins over the mark, so a marked key shows its mark again once the highlight
    // moves on.
    const Colour colour = key == highlighted_ ? Colour::selected
                          : slot.marked       ? Colour::highlight
                                              : Colour::normal;
    // A blank sets the label off from the key's name, unless the label needs all the room.
    constexpr int room = place_width - name_width;
    std::string label(trimmed(underscores_blanked(slot.label)));
    if (length_of(label) < room)
        label.insert(0, 1, ' ');
    const WindowScope scope(windows_, whole_screen);
    windows_.window_text_put(name, row, name_column(key), Colour::selected, TextFlow::cells);
    windows_.window_text_put(padded(label, room), row, name_column(key) + name_width, colour,
                             TextFlow::prose);
}

void FunctionKeyBar::function_set(const KeyFunction& function) {
    // Only the stored function changes; the label stays until `function_key_label_set` or a new
    // bar replaces it. A key without a slot is ignored.
    if (Slot* const slot = slot_of(function.key))
        slot->function = function;
}

void FunctionKeyBar::function_remove(Key key) {
    // With its text at 0 the key is left out by `functions`; the negative number then empties the
    // label.
    function_set({.key = key});
    function_key_label_set(key, -1);
}

void FunctionKeyBar::function_key_label_set(Key key, int text) {
    Slot* const slot = slot_of(key);
    if (!slot)
        return;
    if (text > 0)
        slot->label = texts_.message_text_get(text).value_or(message_number_show(text));
    else
        slot->label = text == 0 ? bar_label(key) : "";
    label_draw(key);
}

void FunctionKeyBar::function_key_mark_set(Key key, bool marked) {
    if (Slot* const slot = slot_of(key))
        slot->marked = marked;
    label_draw(key);
}

void FunctionKeyBar::function_key_marks_reset() {
    for (Slot& slot : slots_)
        slot.marked = false;
    labels_draw();
}

bool FunctionKeyBar::is_marked(Key key) const {
    // Tests the range itself, because `slot_of` is not const.
    return is_function_key(key) && function_row(key) < row_count &&
           slots_[function_number(key) - 1].marked;
}

void FunctionKeyBar::function_key_highlight(Key key) {
    const Slot* const slot = slot_of(key);
    // The new key is stored before any drawing, so that the old label is redrawn without the
    // highlight. Pointing at the same key again draws nothing.
    const Key before = std::exchange(highlighted_, slot ? key : Key::none);
    if (!visible_ || rows_present() == 0 || before == highlighted_)
        return;
    label_draw(before);
    label_draw(highlighted_);
    // The help line tells more of the function than its label; a function without help of its own
    // has its one line there.
    if (slot && slot->function.help != 0 && texts_.exists(slot->function.help))
        prompt_line_draw(help_line_of(slot->function));
    else
        prompt_draw(slot && slot->function.text != 0 ? slot->function.text
                                                     : bar_texts_[row_shown_]);
}

std::vector<KeyFunction> FunctionKeyBar::functions() const {
    std::vector<KeyFunction> offered;
    // Slots lie in key order, ten to a row, so the bound leaves out the rows that the bar lacks:
    // with one row, only indices 0 to 9 are visited.
    for (int index = 0; index < rows_present() * keys_per_row; ++index)
        if (slots_[index].function.text != 0)
            offered.push_back(slots_[index].function);
    return offered;
}

Key FunctionKeyBar::mouse_click_to_key(CellPosition cell) {
    // Turns the screen row into a count from the bottom, like the row constants: on a screen of 25
    // rows, row 25 becomes -1 and row 23 becomes -3.
    const int row = cell.row - windows_.rows() - 1;
    if (cell.row == 1)
        return Key::page_up;
    if (row == last_row)
        return scroll_zone_key(cell.column);
    if (!visible_ || (row != odd_keys_row && row != even_keys_row))
        return Key::click;
    if (cell.column >= answer_column)
        return row == odd_keys_row ? Key::enter : Key::escape;

    // Column 31 gives place 2, hence key 5 in the upper row and key 6 in the lower. The limit
    // gives columns 76 and 77, which lie past the fifth place, to that place.
    const int place = std::min((cell.column - 1) / place_width, keys_per_row / 2 - 1);
    const Key key = function_key_in_row(row_shown_, 2 * place + (row == odd_keys_row ? 1 : 2));
    if (key == highlighted_)
        return key;
    function_key_highlight(key);
    return Key::none;
}

}  // namespace kadro
