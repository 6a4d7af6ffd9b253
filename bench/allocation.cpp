// How long the allocation module takes over a school: bench_allocation ZODAT.ZOK
// The lesson table, a list of proposals, and, if the school has zones, their supervision.

#include "allocation/allocation.h"
#include "framework/input/key.h"
#include "stopwatch.h"
#include "support/scripted_user.h"

#include <fstream>
#include <sstream>

namespace kadro {
namespace {

// Each step starts on the screen that the one before has left, so the order of the steps matters.
void run(const std::string& school) {
    ScriptedUser user;
    user.files().put("ZODAT.ZOK", school);
    user.files().put("lingua.zo", "LOGO=NO\r\n");
    user.start(allocation::allocation_main);

    report("open the lesson table", milliseconds_of([&] { user.menu("Tabela das Aulas"); }));
    double slowest = 0;
    // Six keys are pressed 30 times each, and only the slowest of the 180 presses is reported.
    for (const Key key :
         {Key::down, Key::right, Key::page_down, Key::control_right, Key::up, Key::left})
        for (int time = 0; time < 30; ++time)
            slowest = std::max(slowest, milliseconds_of([&] { user.press(key); }));
    report("slowest key in the table", slowest);

    user.menu("Introdução/Actualização de dados").menu("Aulas");
    report("list of proposals", milliseconds_of([&] { user.press(Key::control_f2); }));

    user.menu("Écran inicial");
    // The line feed in the pattern ties it to the start of a line; a school without such a record
    // skips the optimisation.
    if (school.find("\nH0") != std::string::npos)
        report("supervision of all zones",
               milliseconds_of([&] { user.menu("Optimizar (todas as aulas)"); }));
    // A message box still open after the last step is printed, so that its text stands beside the
    // times.
    if (user.awaited() == Awaited::message_box)
        std::puts(user.box().text.c_str());
}

}  // namespace
}  // namespace kadro

int main(int argc, char** argv) {
    if (argc != 2)
        return std::puts("usage: bench_allocation ZODAT.ZOK"), 2;
    std::ostringstream school;
    school << std::ifstream(argv[1]).rdbuf();
    kadro::run(school.str());
}
