// How long main menu I takes over a data file of 30,000 records: to load, validate and save it, and
// to answer a key in a list.

#include "framework/input/key.h"
#include "main_menu_1/main_menu_1.h"
#include "support/school_builder.h"
#include "support/scripted_user.h"

#include "stopwatch.h"

#include <cstdio>
#include <string>

namespace kadro {
namespace {

constexpr int lesson_count = 6'700;

std::string large_school() {
    SchoolBuilder school({.days = 6, .morning_periods = 6, .afternoon_periods = 6});
    for (int number = 1; number <= lesson_count; ++number) {
        // Each letter cycles through its own count, so that lessons share elements in changing
        // combinations: lesson 501 gets T1, P501, D16 and S200.
        const auto key = [&](char letter, int count) {
            return letter + std::to_string(number % count);
        };
        school.lesson(number, 4, {key('T', 500), key('P', 700), key('D', 97), key('S', 301)});
    }
    return school.file_bytes();
}

void run() {
    ScriptedUser user;
    const std::string file = large_school();
    // Records have a fixed size in the file, so its length gives their number.
    std::printf("%zu records\n", file.size() / DataRecord::file_size);
    user.files().put("ZODAT.ZOK", file);
    user.files().put("lingua.zo", "LOGO=NO\r\n");

    report("start and load", milliseconds_of([&] { user.start(main_menu_1::menu1_main); }));
    user.menu("Validação");
    // The menu entry is chosen outside the measurement, so the time covers only what follows the
    // answer no.
    report("validation", milliseconds_of([&] { user.no(); }));
    report("save", milliseconds_of([&] { user.menu("Gravar no ZODAT.ZOK"); }));

    user.menu("Introdução/Actualização de dados");
    report("open the list of lessons", milliseconds_of([&] { user.menu("Aulas"); }));
    double slowest = 0;
    // Each key acts on the state that the one before has left, so the order of the keys is part of
    // the measurement.
    for (const Key key : {Key::down, Key::page_down, Key::control_end, Key::page_up, Key::up,
                          Key::f10, Key::f3, Key::f3, Key::control_home, Key::control_plus})
        slowest = std::max(slowest, milliseconds_of([&] { user.press(key); }));
    report("slowest key that moves", slowest);
    // The cursor move and the typing are not timed; the measurement below covers only the Enter
    // that follows them.
    user.press(Key::home).type("\n\n\nT7");
    report("key that stores a change", milliseconds_of([&] { user.press(Key::enter); }));
    report("key that inserts a line", milliseconds_of([&] { user.press(Key::f5); }));
}

}  // namespace
}  // namespace kadro

int main() {
    kadro::run();
}
