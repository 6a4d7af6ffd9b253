// The main window: menu bar, tool buttons and the view of the cells.
#pragma once

#include "platform/qt/cell_view.h"

#include <QMainWindow>

#include <memory>

class QMenu;
class QToolBar;

namespace kadro {

class QtWindow : public Window {
public:
    QtWindow();
    ~QtWindow() override;

    QWidget* widget() { return &frame_; }

    void open(std::string_view title, Icon icon) override;
    GridMetrics screen_font_fit(const GridRequest& request) override {
        return view_->grid_fit(request);
    }

    Event event_wait() override;
    std::optional<Event> event_poll() override;

    void title_set(std::string_view title) override;
    void row_set(int row, std::span<const Cell> cells) override { view_->row_set(row, cells); }
    void caret_set(std::optional<CellPosition> cell) override { view_->caret_set(cell); }
    void overlays_set(std::span<const Overlay> overlays) override { view_->overlays_set(overlays); }
    void repaint() override;

    void menu_bar_set(std::span<const MenuItem> menus) override;
    PopupResult popup_run(std::span<const MenuItem> items) override;
    void tool_buttons_set(std::span<const ToolButton> buttons) override;
    void push_buttons_set(std::span<const PushButton> buttons) override {
        view_->push_buttons_set(buttons);
    }
    void scroll_bars_set(std::span<const ScrollBar> bars) override { view_->scroll_bars_set(bars); }

    std::string clipboard_text() override;
    void clipboard_set(std::string_view text) override;
    void text_missing_report(int number) override;

private:
    /// Closing is a request to the module, which may refuse it.
    class Frame : public QMainWindow {
    public:
        explicit Frame(EventQueue& events) : events_(events) {}

    protected:
        void closeEvent(QCloseEvent* event) override;
        /// Of the tool bar: tells when the mouse has left it, and passes a click beside its
        /// buttons.
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        EventQueue& events_;
    };

    const QIcon& icon_of(const Icon& icon);

    EventQueue events_;
    Frame frame_{events_};
    CellView* view_;
    QToolBar* tool_bar_;
    std::map<std::pair<const char*, const char*>, QIcon> icons_;
};

}  // namespace kadro
