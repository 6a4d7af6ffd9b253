// How long the real window takes to open, and to paint what a key changes on a screen of 120
// columns that is full of text. A display of 4:3 gives that screen its 40 rows.

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "main_menu_1/main_menu_1.h"
#include "platform/module_main.h"

#include "stopwatch.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kadro {
namespace {

/// A line of a table, with a short word in every column.
void line_show(Console& console, int row, int entry) {
    std::string line;
    for (int cell = entry; length_of(line) < console.columns(); cell += 7)
        line += 'T' + decimal_format(cell, 3) + U'│'_cp;
    console.field_show(line, row, 1, console.columns());
}

/// Changes so many rows and paints them, again and again.
void painting_report(Console& console, const char* what, int changed_rows) {
    constexpr int keys = 200;
    std::vector<double> times;
    for (int key = 1; key <= keys; ++key) {
        times.push_back(milliseconds_of([&] {
            for (int row = 2; row < 2 + changed_rows; ++row)
                line_show(console, row, key + row);
            console.screen_refresh();
        }));
    }
    std::ranges::sort(times);
    std::printf("%-28s %8.1f ms, at most %.1f ms\n", what, times[keys / 2], times.back());
}

int run(Platform& platform) {
    std::optional<Console> console;
    report("opening the window", milliseconds_of([&] {
               console.emplace(platform, main_menu_1::identity, Configuration{},
                               ScreenStatus{.columns = ScreenStatus::most_columns});
               console->screen_refresh();
           }));
    std::printf("%d columns, %d rows\n", console->columns(), console->rows());
    painting_report(*console, "key that scrolls every row", console->rows() - 1);
    painting_report(*console, "key that changes two rows", 2);
    return 0;
}

}  // namespace
}  // namespace kadro

int main() {
    return kadro::module_main(kadro::run);
}
