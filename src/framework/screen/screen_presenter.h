// Puts the text windows together into rows of cells, and hands the window what has changed.
#pragma once

#include "framework/console.h"

namespace kadro {

/// What the running input adds to the picture.
struct InputState {
    CellArea field;
    std::string text;  ///< Laid over the field; empty when there is only a caret.
    std::optional<CellPosition> caret;
    int moving_window = whole_screen;
};

class ScreenPresenter {
public:
    ScreenPresenter(Console& console, const Palette& palette);

    void present(const InputState& input = {});
    /// The window has lost its cells.
    void screen_invalidate_all() { shown_rows_.clear(); }
    std::vector<std::string> rows_as_text() const;

    void button_show(const ScreenButton& button);
    void button_remove(int id);
    /// `Key::none` for a button that has gone meanwhile.
    Key button_key(int id) const;
    /// Null when no button of this id is shown.
    const ScreenButton* button_find(int id) const;

    /// The title tells what a tool button does, until the id is 0 again.
    void button_hint_show(int id) { hinted_button_ = id; }

private:
    using Row = std::vector<TextCell>;

    struct ButtonFace {
        Key key;
        int text;
        bool marked;

        bool operator==(const ButtonFace&) const = default;
    };

    struct PlacedOverlay {
        std::shared_ptr<const Overlay> overlay;
        CellArea area;

        bool operator==(const PlacedOverlay&) const = default;
    };

    std::vector<Row> rows_compose(const InputState& input) const;
    void rows_present(const InputState& input);
    void title_present();
    void button_bar_build();
    void push_buttons_present();
    void scroll_bars_update();
    void overlays_present();

    Console& console_;
    Window& window_;
    const Palette& palette_;
    std::vector<ScreenButton> buttons_;
    int hinted_button_ = 0;

    // What the window holds now.
    std::vector<Row> shown_rows_;
    std::string shown_title_;
    std::vector<ButtonFace> shown_faces_;
    std::vector<ToolButton> shown_tool_buttons_;
    std::vector<PushButton> shown_push_buttons_;
    std::vector<ScrollBar> shown_scroll_bars_;
    std::vector<PlacedOverlay> shown_overlays_;
};

}  // namespace kadro
