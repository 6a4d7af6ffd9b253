// What a module needs of a desktop. A module is built on one Platform and reaches the outside
// through nothing else, so a test can stand in for all of it.
//
// Every text that crosses these interfaces is Unicode: UTF-8 in strings, char32_t in cells.
#pragma once

namespace kadro {

class Clock;
class Dialogs;
class Files;
class LauncherLink;
class Printers;
class Sound;
class Window;

class Platform {
public:
    virtual ~Platform() = default;

    virtual Window& window() = 0;
    virtual Dialogs& dialogs() = 0;
    virtual Files& files() = 0;
    virtual Clock& clock() = 0;
    virtual Printers& printers() = 0;
    virtual Sound& sound() = 0;
    virtual LauncherLink& launcher() = 0;
};

}  // namespace kadro
