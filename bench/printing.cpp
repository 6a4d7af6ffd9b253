// How long main menu II takes to print the timetables of all classes and teachers: to a text file,
// and as the drawn pages that a printer or a PDF file is given.
//
//     bench_printing <data file>
#include "data_format/print_formats.h"
#include "framework/files/record_file.h"
#include "support/scripted_user.h"
#include "timetable_screens/main_menu_2.h"
#include "timetable_screens/program/commands.h"

#include "stopwatch.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace kadro {
namespace {

/// Format 1 for classes and 2 for teachers: three fields a cell, double periods and footnotes.
std::string format_file() {
    std::vector<DataRecord> records;
    for (const auto& [head, partner] : {std::pair{"F00101K002", 'L'}, {"F00201L002", 'K'}}) {
        for (const char* line : {head, "F1Horario", "F2090201-01|0", "F31017240124", "F40800411",
                                 "P1F15101", "P1U23107", "PDF15201"})
            records.emplace_back(line);
        records.emplace_back("P1?15201").set(cell_field::item, partner);
        records.emplace_back("PD?15301").set(cell_field::item, partner);
    }
    return records_encode(records, {.columns = print_format_columns});
}

void run(const std::string& school) {
    ScriptedUser user;
    user.files().put("ZODAT.ZOK", school);
    user.files().put(print_format_file_name, format_file());
    user.start(timetable_screens::menu2_window_main);
    user.menu(command::first_printer_setup).menu("Outras impressoras");
    user.menu(command::print_by_formats).type("\n02\n").press(Key::f8);
    const double text = milliseconds_of([&] { user.type("PLAN.TXT\n"); });
    std::printf("text file    %8.1f ms  %zu bytes\n", text,
                user.files().content("PLAN.TXT").size());

    user.menu(command::first_printer_setup).menu("Regular Impressora").cancel().press(Key::f8);
    const double drawn = milliseconds_of([&] { user.menu("Iniciar impress."); });
    std::printf("drawn pages  %8.1f ms  %zu pages\n", drawn,
                user.platform().printers().pages.size());
}

}  // namespace
}  // namespace kadro

int main(int argc, char** argv) {
    std::ifstream file(argc == 2 ? argv[1] : "", std::ios::binary);
    if (!file) {
        std::puts("usage: bench_printing <data file>");
        return 1;
    }
    kadro::run({std::istreambuf_iterator<char>(file), {}});
}
