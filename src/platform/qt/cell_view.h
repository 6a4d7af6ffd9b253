// The widget that shows the cells, and that takes the keyboard and the mouse.
#pragma once

#include "platform/qt/cell_painter.h"

#include <QWidget>

#include <deque>
#include <map>

class QPushButton;
class QScrollBar;
class QTimer;

namespace kadro {

/// Qt's callbacks only add to it.
using EventQueue = std::deque<Event>;

class CellView : public QWidget {
public:
    CellView(EventQueue& events, QWidget* parent);

    GridMetrics grid_fit(const GridRequest& request);
    void row_set(int row, std::span<const Cell> cells);
    void caret_set(std::optional<CellPosition> cell);
    void overlays_set(std::span<const Overlay> overlays);
    void push_buttons_set(std::span<const PushButton> buttons);
    void scroll_bars_set(std::span<const ScrollBar> bars);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    /// Tab is a key like any other.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void geometry_set(const CellGeometry& geometry);
    void controls_place();
    void row_update(int row);
    void caret_paint(QPainter& painter) const;
    void overlay_paint(QPainter& painter, const Overlay& overlay) const;
    QScrollBar* scroll_bar_create(int id);
    CellPosition cell_of(const QMouseEvent& event) const;

    EventQueue& events_;
    GridRequest request_;
    CellPainter painter_;
    std::vector<std::vector<Cell>> rows_;
    std::optional<CellPosition> caret_;
    std::vector<Overlay> overlays_;
    std::vector<std::pair<PushButton, QPushButton*>> push_buttons_;
    std::vector<ScrollBar> scroll_bars_;
    /// By id. They are only hidden when not wanted, so a thumb that is being dragged stays in hand.
    std::map<int, QScrollBar*> scroll_widgets_;
    CellPosition mouse_cell_;
    /// While the left button is held, the pointer is reported again now and then even when it
    /// stays in its cell: a drag starts, follows and scrolls by the time the user holds it still.
    QTimer* hold_timer_;
    int wheel_rest_ = 0;
};

}  // namespace kadro
