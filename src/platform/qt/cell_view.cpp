/*
 * Shows a grid of cells in a widget and turns the user's input into entries of an event queue
 * shared with the module. Setters store rows, caret, overlays and controls and ask for a repaint
 * or place the controls; paintEvent then draws from what is stored. Input handlers append events
 * and leave it to the module to change the grid. When the size or the fitted grid changes,
 * geometry_set replaces the painter, and with it the fonts and the kept texts, and places the
 * controls anew.
 */
#include "platform/qt/cell_view.h"

#include "platform/qt/drawing_painter.h"
#include "platform/qt/qt_keys.h"

#include <QInputMethodEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QTimer>

#include <vector>

namespace kadro {
namespace {

constexpr Rgb blank_paper{224, 224, 224};

std::optional<Scrolled::Kind> scroll_kind_of(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return Scrolled::Kind::line_up;
    case QAbstractSlider::SliderSingleStepAdd: return Scrolled::Kind::line_down;
    case QAbstractSlider::SliderPageStepSub: return Scrolled::Kind::page_up;
    case QAbstractSlider::SliderPageStepAdd: return Scrolled::Kind::page_down;
    case QAbstractSlider::SliderNoAction: return std::nullopt;
    default: return Scrolled::Kind::to_position;
    }
}

}  // namespace

CellView::CellView(EventQueue& events, QWidget* parent)
    : QWidget(parent), events_(events), painter_({}, {}, {}), hold_timer_(new QTimer(this)) {
    constexpr int hold_report_ms = 300;
    // Runs while the left button is down and repeats the last cell as a move, since Qt sends no
    // move event for a mouse held still.
    hold_timer_->setInterval(hold_report_ms);
    connect(hold_timer_, &QTimer::timeout, this, [this] {
        // A module that is busy elsewhere needs no backlog of the same place.
        if (events_.empty())
            events_.push_back(MouseAction{MouseAction::Kind::move, mouse_cell_});
    });
    // Qt then no longer clears the background, so paintEvent must fill every pixel of its region.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);  // Letters with accents arrive only this way.
    setFocusPolicy(Qt::StrongFocus);
}

GridMetrics CellView::grid_fit(const GridRequest& request) {
    request_ = request;
    const CellGeometry geometry = CellGeometry::fitted(width(), height(), request);
    // Rows count from 1, so index 0 stays unused. Old contents are dropped, and the module has to
    // set the rows again.
    rows_.assign(geometry.rows + 1, {});
    geometry_set(geometry);
    // The grid now fits the present size, so a resize still queued would only have it fitted
    // twice.
    std::erase_if(events_,
                  [](const Event& event) { return std::holds_alternative<Resized>(event); });
    return {geometry.rows, geometry.cell_width(), geometry.cell_height(), geometry.width};
}

void CellView::geometry_set(const CellGeometry& geometry) {
    painter_ = CellPainter(geometry, request_.variable_font, request_.fixed_font);
    controls_place();
    update();
}

/// The cells that there are stretch at once; the module fits the grid when it next looks.
void CellView::resizeEvent(QResizeEvent*) {
    const CellGeometry& before = painter_.geometry();
    // Rows and columns stay as they were, so the stored rows still match; a widget of no width or
    // height counts as 1 pixel.
    geometry_set({std::max(width(), 1), std::max(height(), 1), before.rows, before.columns});
    // Resizes in a row leave one event, and checking only the last entry keeps the order with
    // other input.
    if (events_.empty() || !std::holds_alternative<Resized>(events_.back()))
        events_.push_back(Resized{});
}

void CellView::row_update(int row) {
    update(painter_.rect_of({row, 1, 1, painter_.geometry().columns}));
}

void CellView::row_set(int row, std::span<const Cell> cells) {
    rows_.at(row).assign(cells.begin(), cells.end());
    row_update(row);
}

void CellView::caret_set(std::optional<CellPosition> cell) {
    if (cell == caret_)
        return;
    // The old place is redrawn to wipe the caret and the new one to show it.
    for (const std::optional<CellPosition>& place : {caret_, cell})
        if (place)
            row_update(place->row);
    caret_ = cell;
}

void CellView::overlays_set(std::span<const Overlay> overlays) {
    overlays_.assign(overlays.begin(), overlays.end());
    update();
}

void CellView::push_buttons_set(std::span<const PushButton> buttons) {
    for (const auto& [button, widget] : std::exchange(push_buttons_, {}))
        delete widget;
    for (const PushButton& button : buttons) {
        auto* const widget = new QPushButton(QString::fromStdString(button.label), this);
        // A click must not take the keyboard focus from the view, which receives the keys.
        widget->setFocusPolicy(Qt::NoFocus);
        connect(widget, &QPushButton::clicked,
                [this, id = button.id] { events_.push_back(CommandChosen{id}); });
        push_buttons_.emplace_back(button, widget);
    }
    controls_place();
}

QScrollBar* CellView::scroll_bar_create(int id) {
    auto* const widget = new QScrollBar(Qt::Vertical, this);
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    connect(widget, &QScrollBar::actionTriggered, [this, id, widget](int action) {
        const std::optional<Scrolled::Kind> kind = scroll_kind_of(action);
        if (kind)
            events_.push_back(Scrolled{id, *kind, widget->sliderPosition()});
        // Qt has moved the slider's position but not yet its value; going back to the value undoes
        // the step, so a bar at 10 stays there until the module moves it. A drag is left alone.
        if (kind != Scrolled::Kind::to_position)
            widget->setSliderPosition(widget->value());  // The list says where a step leads.
    });
    return widget;
}

void CellView::scroll_bars_set(std::span<const ScrollBar> bars) {
    scroll_bars_.assign(bars.begin(), bars.end());
    // A widget is made once for an id and kept; controls_place hides it while no bar has that id.
    for (const ScrollBar& bar : bars)
        if (!scroll_widgets_.contains(bar.id))
            scroll_widgets_[bar.id] = scroll_bar_create(bar.id);
    controls_place();
}

void CellView::controls_place() {
    for (const auto& [button, widget] : push_buttons_) {
        QRect box =
            painter_.rect_of({button.position.row, button.position.column, 1, button.width});
        // At a cell height of 20 the button is 35 pixels high and reaches into the row below.
        box.setHeight(box.height() * 7 / 4);
        widget->setFont(painter_.variable_font());
        widget->setGeometry(box);
        widget->show();
    }
    for (const auto& [id, widget] : scroll_widgets_) {
        const auto bar =
            std::find_if(scroll_bars_.begin(), scroll_bars_.end(),
                         [wanted = id](const ScrollBar& one) { return one.id == wanted; });
        widget->setVisible(bar != scroll_bars_.end());
        if (bar == scroll_bars_.end())
            continue;
        widget->setGeometry(painter_.rect_of(bar->area));
        widget->setRange(bar->minimum, bar->maximum);
        widget->setPageStep(bar->area.height);
        // During a drag, setting the value would pull the slider away from the mouse.
        if (!widget->isSliderDown())
            widget->setValue(bar->position);
    }
}

void CellView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Each pixel is filled once: the rows lay their own paper, and blank paper goes around them.
    std::vector<int> rows_due;
    QRegion blank = event->region();
    for (int row = 2; row < static_cast<int>(rows_.size()); ++row) {
        if (!event->region().intersects(painter_.rect_of({row, 1, 1, painter_.geometry().columns})))
            continue;
        rows_due.push_back(row);
        // Only the cells that the row has are taken off, so a row shorter than the grid gets blank
        // paper after its end.
        blank -= painter_.rect_of({row, 1, 1, static_cast<int>(rows_[row].size())});
    }
    for (const QRect& part : blank)
        painter.fillRect(part, qt_colour(blank_paper));
    for (const int row : rows_due)
        painter_.row_paint(painter, row, rows_[row]);
    caret_paint(painter);
    for (const Overlay& overlay : overlays_)
        overlay_paint(painter, overlay);
}

/// It does not blink, so a waiting module costs nothing.
void CellView::caret_paint(QPainter& painter) const {
    if (!caret_ || caret_->row < 2 || caret_->row >= static_cast<int>(rows_.size()) ||
        rows_[caret_->row].empty())
        return;
    const std::vector<Cell>& cells = rows_[caret_->row];
    // The clamp serves the colour only: with 40 cells and the caret in column 41, cell 40 gives
    // the ink, but the caret still stands in column 41.
    const Cell& cell = cells[std::clamp(caret_->column, 1, static_cast<int>(cells.size())) - 1];
    const QRect box = painter_.rect_of({caret_->row, caret_->column, 1, 1});
    painter.fillRect(box.x(), box.y() + 2, 2, box.height() - 4, qt_colour(cell.ink));
}

void CellView::overlay_paint(QPainter& painter, const Overlay& overlay) const {
    QRectF target = painter_.rect_of(overlay.area);
    if (overlay.keeps_proportions) {
        // Kept because setSize holds the top left corner and not the centre. A drawing of 200 by
        // 100 in an area of 100 by 100 becomes 100 by 50, in the middle.
        const QPointF centre = target.center();
        target.setSize(QSizeF(overlay.drawing.width, overlay.drawing.height)
                           .scaled(target.size(), Qt::KeepAspectRatio));
        target.moveCenter(centre);
    }
    drawing_paint(painter, overlay.drawing, target);
}

void CellView::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<KeyPressed> pressed = key_pressed_of(*event))
        events_.push_back(*pressed);
    else
        event->ignore();
}

void CellView::inputMethodEvent(QInputMethodEvent* event) {
    // One commit can bring several characters, and each becomes a key press of its own.
    for (const char32_t character : event->commitString().toUcs4())
        events_.push_back(KeyPressed{.character = character});
}

CellPosition CellView::cell_of(const QMouseEvent& event) const {
    return painter_.geometry().cell_at({event.pos().x(), event.pos().y()});
}

void CellView::mousePressEvent(QMouseEvent* event) {
    mouse_cell_ = cell_of(*event);
    if (event->button() == Qt::LeftButton) {
        events_.push_back(MouseAction{MouseAction::Kind::left_press, mouse_cell_});
        hold_timer_->start();
    } else if (event->button() == Qt::RightButton)
        events_.push_back(MouseAction{MouseAction::Kind::right_press, mouse_cell_});
}

void CellView::mouseMoveEvent(QMouseEvent* event) {
    // The exchange stores the new cell and gives back the old one, so a move is reported when the
    // mouse enters another cell, not for every pixel.
    if ((event->buttons() & Qt::LeftButton) &&
        std::exchange(mouse_cell_, cell_of(*event)) != cell_of(*event))
        events_.push_back(MouseAction{MouseAction::Kind::move, mouse_cell_});
}

void CellView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        hold_timer_->stop();
        events_.push_back(MouseAction{MouseAction::Kind::left_release, cell_of(*event)});
    }
}

void CellView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120 units, so a line takes 40 and a notch scrolls three lines.
    constexpr int angle_per_line = QWheelEvent::DefaultDeltasPerStep / 3;
    if (scroll_bars_.empty())
        return;
    // The rest is kept for the next event, so that small touchpad steps add up: 100 gives two
    // lines and leaves 20.
    for (wheel_rest_ += event->angleDelta().y(); std::abs(wheel_rest_) >= angle_per_line;) {
        const bool up = wheel_rest_ > 0;
        // The wheel moves the last bar of the list, wherever the mouse is.
        events_.push_back(Scrolled{scroll_bars_.back().id,
                                   up ? Scrolled::Kind::line_up : Scrolled::Kind::line_down});
        wheel_rest_ += up ? -angle_per_line : angle_per_line;
    }
}

}  // namespace kadro
