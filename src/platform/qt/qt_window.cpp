#include "platform/qt/qt_window.h"

#include "platform/qt/drawing_painter.h"
#include "platform/qt/qt_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QToolBar>
#include <QWindow>

namespace kadro {
namespace {

constexpr int icon_side = 32;
constexpr int tool_bar_padding = 12;
constexpr QSize smallest_window{640, 480};
/// How long the window manager may take to show a new window, in milliseconds.
constexpr int exposure_patience = 500;
/// The part of an icon's side that its symbol keeps when a badge covers the lower right.
constexpr double symbol_part_beside_badge = 0.84;
constexpr double badge_start = 0.42;
constexpr double badge_side = 0.58;

QString qt_text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

/// What follows the key label's tab is set in a column of its own. Without a key label, a label
/// whose second part was lined up with blanks has it set there, as blanks line nothing up in a
/// proportional font.
std::string action_text(const MenuItem& item) {
    if (!item.key_label.empty())
        return item.label + '\t' + item.key_label;
    constexpr std::string_view column_gap = "   ";
    const std::size_t gap = item.label.find(column_gap);
    const std::size_t rest = item.label.find_first_not_of(' ', gap);
    if (gap == std::string::npos || rest == std::string::npos)
        return item.label;
    return item.label.substr(0, gap) + '\t' + item.label.substr(rest);
}

/// Fills a menu or the menu bar, which then owns the actions. Each action carries its id.
void items_add(QWidget& menu, std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        QAction* action = nullptr;
        if (item.items.empty()) {
            action = new QAction(qt_text(action_text(item)), &menu);
            action->setSeparator(item.label.empty());
        } else {
            auto* const sub_menu = new QMenu(qt_text(item.label), &menu);
            items_add(*sub_menu, item.items);
            action = sub_menu->menuAction();
        }
        action->setData(item.id);
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        menu.addAction(action);
    }
}

void items_delete(QWidget& menu) {
    for (QAction* const action : menu.actions())
        delete (action->menu() ? static_cast<QObject*>(action->menu()) : action);
}

/// A function key closes it, and is reported.
class Popup : public QMenu {
public:
    using QMenu::QMenu;

    std::optional<KeyPressed> key;
    /// Alt with a letter: the pop-up gives way to the menu of the menu bar with that letter.
    QChar menu_letter;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() == Qt::AltModifier && event->key() >= Qt::Key_A &&
            event->key() <= Qt::Key_Z) {
            menu_letter = QChar(event->key()).toLower();
            close();
            return;
        }
        const std::optional<KeyPressed> pressed = key_pressed_of(*event);
        if (!pressed || pressed->key < PhysicalKey::f1)
            return QMenu::keyPressEvent(event);
        key = pressed;
        close();
    }
};

/// Opens the menu whose title has that letter underlined; false when there is none.
bool menu_open_by_letter(QMenuBar& bar, QChar letter) {
    for (QAction* const action : bar.actions()) {
        const QString text = action->text();
        const qsizetype mark = text.indexOf('&');
        if (mark >= 0 && mark + 1 < text.size() && text[mark + 1].toLower() == letter &&
            action->isEnabled()) {
            bar.setActiveAction(action);
            return true;
        }
    }
    return false;
}

}  // namespace

void QtWindow::Frame::closeEvent(QCloseEvent* event) {
    event->ignore();
    events_.push_back(CloseRequested{});
}

bool QtWindow::Frame::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Leave)
        events_.push_back(ToolButtonHovered{});
    // The band beside the buttons stands for the screen's first row, whose click turns the page
    // back. The buttons take their own presses, so only the empty band comes here.
    if (event->type() == QEvent::MouseButtonPress) {
        constexpr CellPosition first_row{.row = 1, .column = 1};
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton)
            events_.push_back(MouseAction{MouseAction::Kind::left_press, first_row});
        else if (button == Qt::RightButton)
            events_.push_back(MouseAction{MouseAction::Kind::right_press, first_row});
    }
    return false;
}

QtWindow::QtWindow()
    : view_(new CellView(events_, &frame_)), tool_bar_(frame_.addToolBar(QString())) {
    frame_.setCentralWidget(view_);
    frame_.setContextMenuPolicy(Qt::NoContextMenu);
    frame_.setMinimumSize(smallest_window);

    // Both bars keep their height whatever they hold, so that the grid is not fitted again and
    // again.
    QMenuBar* const menu_bar = frame_.menuBar();
    menu_bar->setNativeMenuBar(false);
    menu_bar->addAction("M");
    menu_bar->setFixedHeight(menu_bar->sizeHint().height());
    items_delete(*menu_bar);
    tool_bar_->setMovable(false);
    tool_bar_->setIconSize({icon_side, icon_side});
    tool_bar_->setFixedHeight(icon_side + tool_bar_padding);
    tool_bar_->installEventFilter(&frame_);

    const auto id_of = [](const QAction* action) { return action->data().toInt(); };
    const auto choose = [this, id_of](QAction* action) {
        // Qt has just taken the mark off; whether it goes is for the module to say.
        action->setChecked(action->isCheckable());
        events_.push_back(CommandChosen{id_of(action)});
    };
    QObject::connect(menu_bar, &QMenuBar::triggered, choose);
    QObject::connect(tool_bar_, &QToolBar::actionTriggered, choose);
    QObject::connect(menu_bar, &QMenuBar::hovered, [this, id_of](QAction* action) {
        events_.push_back(MenuItemHovered{id_of(action)});
    });
}

QtWindow::~QtWindow() = default;

const QIcon& QtWindow::icon_of(const Icon& icon) {
    QIcon& cached = icons_[{icon.symbol.data(), icon.badge.data()}];
    if (!cached.isNull())
        return cached;
    const double side = icon_side * 2;  // Sharp on a dense screen too.
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const double symbol_side = icon.badge.empty() ? side : side * symbol_part_beside_badge;
    svg_paint(painter, icon.symbol, {0, 0, symbol_side, symbol_side});
    svg_paint(painter, icon.badge,
              {side * badge_start, side * badge_start, side * badge_side, side * badge_side});
    painter.end();
    return cached = QIcon(pixmap);
}

void QtWindow::open(std::string_view title, Icon icon) {
    title_set(title);
    frame_.setWindowIcon(icon_of(icon));
    frame_.resize(frame_.screen()->availableSize());
    frame_.showMaximized();
    view_->setFocus();

    // The window manager settles the size a moment later, and the first screen should have it.
    const QDeadlineTimer patience(exposure_patience);
    while (!frame_.windowHandle()->isExposed() && !patience.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    QApplication::processEvents();
}

Event QtWindow::event_wait() {
    while (events_.empty())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

std::optional<Event> QtWindow::event_poll() {
    QApplication::processEvents();
    return events_.empty() ? std::nullopt : std::optional(event_wait());
}

void QtWindow::repaint() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtWindow::title_set(std::string_view title) {
    frame_.setWindowTitle(qt_text(title));
}

void QtWindow::menu_bar_set(std::span<const MenuItem> menus) {
    items_delete(*frame_.menuBar());
    items_add(*frame_.menuBar(), menus);
    // A closed menu points at nothing, so the module can take back what the pointing showed.
    for (const QAction* const action : frame_.menuBar()->actions())
        if (QMenu* const menu = action->menu())
            QObject::connect(menu, &QMenu::aboutToHide,
                             [this] { events_.push_back(MenuItemHovered{}); });
    view_->setFocus();
}

PopupResult QtWindow::popup_run(std::span<const MenuItem> items) {
    Popup popup(&frame_);
    items_add(popup, items);
    const QPoint place((frame_.width() - popup.sizeHint().width()) / 2, frame_.height() / 4);
    const QAction* const chosen = popup.exec(frame_.mapToGlobal(place));
    // Nothing is chosen then, as after Escape, and the menu bar's command comes next.
    if (!chosen && !popup.menu_letter.isNull())
        menu_open_by_letter(*frame_.menuBar(), popup.menu_letter);
    return {chosen ? chosen->data().toInt() : 0, popup.key};
}

void QtWindow::tool_buttons_set(std::span<const ToolButton> buttons) {
    items_delete(*tool_bar_);
    for (const ToolButton& button : buttons) {
        QAction* const action = tool_bar_->addAction(icon_of(button.icon), qt_text(button.hint));
        action->setData(button.id);
        action->setCheckable(button.marked);
        action->setChecked(button.marked);
        QObject::connect(action, &QAction::hovered,
                         [this, id = button.id] { events_.push_back(ToolButtonHovered{id}); });
    }
    // Qt frees the widgets of removed buttons later, and later never comes in a loop that pulls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string QtWindow::clipboard_text() {
    return QApplication::clipboard()->text().toStdString();
}

void QtWindow::clipboard_set(std::string_view text) {
    QApplication::clipboard()->setText(qt_text(text));
}

void QtWindow::text_missing_report(int number) {
    qWarning("There is no text %d.", number);
}

}  // namespace kadro
