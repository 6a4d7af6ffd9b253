// A user in front of main menu I.
#pragma once

#include "data_format/code_page.h"
#include "data_format/header_records.h"
#include "framework/files/record_file.h"
#include "framework/input/key.h"
#include "main_menu_1/main_menu_1.h"
#include "support/record_text.h"
#include "support/school_builder.h"
#include "support/screen_matchers.h"

namespace kadro::main_menu_1 {

class Planner : public ScriptedUser {
public:
    Planner() {
        clock().set({2026, 10, 15, 9, 30, 0});
        files().put("lingua.zo", "LOGO=NO\r\n");
    }

    Planner& open() {
        start(menu1_main);
        return *this;
    }
    Planner& open(const SchoolBuilder& school) {
        files().put("ZODAT.ZOK", school.file_bytes());
        return open();
    }

    ScriptedUser& list(std::string_view kind) {
        return menu("Introdução/Actualização de dados").menu(kind);
    }
    ScriptedUser& save() { return menu("Gravar no ZODAT.ZOK"); }

    /// Answers the questions for the range with all elements.
    Planner& whole_range() {
        no().type("\n\n");
        return *this;
    }
    /// Answers the question for the destination, and gives what was printed as UTF-8.
    std::string printed() {
        type("LISTA.TXT\n");
        return to_utf8(files().content("LISTA.TXT"));
    }

    std::vector<DataRecord> saved(const Path& file = "ZODAT.ZOK") {
        return records_decode(files().content(file)).records;
    }
    DataRecord saved_header(int position) { return saved().at(static_cast<std::size_t>(position)); }
    std::vector<DataRecord> saved_entities() {
        const std::vector records = saved();
        return {records.begin() + header_record_count, records.end()};
    }
};

/// Two classes that share one of three lessons.
inline SchoolBuilder small_school() {
    SchoolBuilder school;
    school.lesson(1, 4, {"5A", "ANA", "MAT", "S1"});
    school.lesson(2, 3, {"5B", "RUI", "POR", "S2"});
    school.lesson(3, 2, {"5A", "RUI", "EDF", "S1"}).coupled({"5B"});
    school.header("A4", module_request::validated_by, " ");
    return school;
}

}  // namespace kadro::main_menu_1
