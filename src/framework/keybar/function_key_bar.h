// The function keys that the current screen offers. They show as labels at the foot of the screen,
// as buttons above it, and in the list that F1 opens.
//
// A bar text describes one row of ten keys. Its line 1 is the prompt; lines 2 and 3 hold the labels
// of the odd and of the even keys in places of 15 columns, the first two of which name the key:
//
//     10502 INTRODUÇÃO: ESC = FIM
//     10502 F1 Funções     F3 Detalhes    F5 Inserir     F7 Seleccionar F9 Requisitos
//     10502 F2 Ajuda       F4 Procurar    F6 Apagar      F8 Imprimir    F0 Mudar écran
#pragma once

#include "framework/input/key.h"
#include "framework/screen/text_windows.h"
#include "framework/text/message_texts.h"

#include <initializer_list>

namespace kadro {

struct KeyFunction {
    Key key = Key::none;
    /// One line that says what the key does. Its number also chooses the button's icon.
    int text = 0;
    /// The longer help of the F1 list, or 0.
    int help = 0;
};

class FunctionKeyBar {
public:
    static constexpr int keys_per_row = function_keys_per_row;
    static constexpr int row_count = 3;

    FunctionKeyBar(TextWindows& windows, const MessageTexts& texts, bool shows_answer_labels);

    /// Sets up a screen's bar from the bar texts of its rows (plain, Shift, Ctrl), gives the keys
    /// their functions and shows the first row. Nothing of the bar before it stays but the marks.
    void function_key_bar_show(std::span<const int> bar_texts,
                               std::span<const KeyFunction> functions);
    void function_key_bar_show(std::initializer_list<int> bar_texts,
                               std::span<const KeyFunction> functions = {});
    /// Shows the prompt and the labels of a row, 0 to 2; also after the screen was cleared.
    void row_show(int row);
    int row_shown() const { return row_shown_; }
    int rows_present() const { return static_cast<int>(bar_texts_.size()); }

    void function_set(const KeyFunction& function);
    /// Takes away function, button and label.
    void function_remove(Key key);
    /// A text number above 0 gives the label, 0 that of the bar text, and a negative one none.
    void function_key_label_set(Key key, int text);

    /// A marked function is one that is switched on: label and button stand out.
    void function_key_mark_set(Key key, bool marked = true);
    void function_key_mark_clear(Key key) { function_key_mark_set(key, false); }
    void function_key_marks_reset();
    bool is_marked(Key key) const;

    /// Points at a key: its label stands out and its function text takes the prompt's place.
    /// `Key::none` ends that.
    void function_key_highlight(Key key);
    Key highlighted() const { return highlighted_; }

    /// The functions of the rows that are present, in the order of their keys.
    std::vector<KeyFunction> functions() const;
    /// The key that a click on the bar's rows gives; `Key::click` elsewhere. The first click on a
    /// label only highlights it and gives `Key::none`.
    Key mouse_click_to_key(CellPosition cell);
    /// The screen was cleared, so the labels are gone until a row is shown again.
    void screen_cleared() { visible_ = false; }

private:
    struct Slot {
        KeyFunction function;
        std::string label;
        bool marked = false;
    };

    Slot* slot_of(Key key);
    std::string bar_label(Key key) const;
    void label_draw(Key key);
    void labels_draw();
    void prompt_draw(int text);
    void prompt_line_draw(const std::string& line);
    std::string help_line_of(const KeyFunction& function) const;

    TextWindows& windows_;
    const MessageTexts& texts_;
    bool shows_answer_labels_;
    std::vector<int> bar_texts_;
    std::array<Slot, row_count * keys_per_row> slots_;
    int row_shown_ = 0;
    Key highlighted_ = Key::none;
    bool visible_ = false;
};

}  // namespace kadro
