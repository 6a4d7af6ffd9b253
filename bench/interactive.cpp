// How fast the interactive timetable answers the keys that move the cursor, remove and place.
//
//     bench_interactive <data file with a timetable>
#include "framework/input/key.h"
#include "support/scripted_user.h"
#include "timetable_screens/main_menu_2.h"
#include "timetable_screens/program/commands.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "stopwatch.h"

namespace {

using namespace kadro;

class Session {
public:
    explicit Session(const std::string& file) {
        user_.files().put("ZODAT.ZOK", file);
        user_.start(timetable_screens::menu2_window_main).menu(command::interactive_timetable);
    }

    /// Takes the lesson under the cursor out, puts it back, and goes on to another line and period.
    void round(int number) {
        timed("make current", [&] { user_.press(Key::shift_f4); });
        timed("list all elements", [&] { user_.press(Key::shift_f5); });
        user_.type(" ");
        timed("remove", [&] { user_.type("\n"); });
        timed("cursor", [&] { user_.press(Key::left); });
        timed("place", [&] { user_.press(Key::f4); });
        timed("cursor", [&] { user_.press(number % 20 == 0 ? Key::control_home : Key::right); });
        timed("cursor", [&] { user_.press(number % 8 < 4 ? Key::down : Key::up); });
    }

    void report() {
        for (auto& [name, times] : times_) {
            std::ranges::sort(times);
            std::printf("%-18s median %6.2f ms, slowest %6.2f ms\n", name.c_str(),
                        times[times.size() / 2], times.back());
        }
    }

private:
    /// With the questions that follow, which are all answered with yes.
    template <class Step>
    void timed(const std::string& name, Step step) {
        times_[name].push_back(milliseconds_of([&] {
            step();
            while (user_.awaited() == Awaited::message_box)
                user_.yes();
        }));
    }

    ScriptedUser user_;
    std::map<std::string, std::vector<double>> times_;  ///< in milliseconds
};

}  // namespace

int main(int argc, char** argv) {
    std::ifstream file(argc == 2 ? argv[1] : "", std::ios::binary);
    if (!file) {
        std::fputs("usage: bench_interactive <data file with a timetable>\n", stderr);
        return 2;
    }
    Session session(std::string(std::istreambuf_iterator<char>(file), {}));
    for (int number = 1; number <= 500; ++number)
        session.round(number);
    session.report();
}
