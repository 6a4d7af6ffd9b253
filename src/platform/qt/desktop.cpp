// The real desktop, put together from its Qt and POSIX parts.

#include "platform/module_main.h"
#include "platform/posix/alsa_sound.h"
#include "platform/posix/posix_clock.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_launcher_link.h"
#include "platform/posix/socket_channel.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_printers.h"
#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTranslator>
#include <QWidget>

namespace kadro {
namespace {

/// A lone Alt selects the menu bar, as on every desktop; the arrow keys then walk it, and Escape
/// gives the keyboard back to the screen.
class Style : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_MenuBar_AltKeyNavigation
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, result);
    }

    /// The title that a lone Alt or the arrow keys select is drawn as if its menu were open, so
    /// that the user sees where the keys go until Escape.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
            option->state.testFlag(State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem selected = *item;
                selected.state |= State_Sunken;
                QProxyStyle::drawControl(element, &selected, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

class Desktop : public Platform {
public:
    explicit Desktop(std::unique_ptr<HandOverChannel> channel) : launcher_(std::move(channel)) {}

    Window& window() override { return window_; }
    Dialogs& dialogs() override { return dialogs_; }
    Files& files() override { return files_; }
    Clock& clock() override { return clock_; }
    Printers& printers() override { return printers_; }
    Sound& sound() override { return sound_; }
    LauncherLink& launcher() override { return launcher_; }

private:
    PosixLauncherLink launcher_;
    PosixFiles files_;
    PosixClock clock_;
    AlsaSound sound_;
    QtWindow window_;
    QtDialogs dialogs_{window_.widget()};
    QtPrinters printers_{window_.widget(), dialogs_.words()};
};

}  // namespace

int module_main(const std::function<int(Platform&)>& body) {
    std::unique_ptr<HandOverChannel> channel = SocketChannel::inherited();

    // No module reads its command line, so Qt gets none either.
    char name[] = "kadro";
    char* arguments[] = {name, nullptr};
    int argument_count = 1;
    QApplication application(argument_count, arguments);
    QApplication::setStyle(new Style);

    // Qt's own dialogs in Portuguese. Its European catalogue is the older and lacks some texts.
    QTranslator brazilian, european;
    for (const auto& [translator, catalogue] :
         {std::pair(&brazilian, "qtbase_pt_BR"), std::pair(&european, "qt_pt_PT")})
        if (translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);

    Desktop desktop(std::move(channel));
    return body(desktop);
}

}  // namespace kadro
