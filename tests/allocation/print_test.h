// A small school with a timetable, and a user who prints from it.
#pragma once

#include "data_format/code_page.h"
#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/print_formats.h"
#include "vardin_test.h"

#include <sstream>

namespace kadro::allocation {

class PrintTest : public VardinTest {
protected:
    PrintTest() {
        school = SchoolBuilder({.days = 2, .morning_periods = 3});
        school.school_class("5A").with("K2", class_pupils::girls, "12");
        school.with("K2", class_pupils::boys, "9").with("K2", class_pupils::curriculum, "5REG");
        school.school_class("5B").with("K2", class_pupils::curriculum, "5ART");
        school.teacher("ANA").with("L0", teacher_head::name, "Ana Sá");
        school.with("L1", teacher_limits::obligation, "0600");
        school.teacher("RUI");
        school.subject("MAT").with("F1", subject_data::factor, "01500");
        school.lesson(1, 2, {"5A", "ANA", "MAT", "S1"}).placed(1, 1).placed(2, 2);
        school.lesson(2, 1, {"5A", "RUI", "EF", "GIN"}).coupled({"5B", "ANA", "EV", "S1"});
        school.placed(1, 2);
        school.lesson(3, 3, {"5B", "RUI", "POR"}).placed(2, 1);
    }

    /// Answers the questions for the range with all elements.
    void whole_range() { user.no().type("\n\n"); }

    /// Answers the question for the destination. Gives the pages without the school's header lines
    /// and without blank lines; every further page begins with "<page>".
    ScreenText printed() {
        const std::string file = "P" + std::to_string(++prints_) + ".TXT";
        user.type(file + "\n");
        std::istringstream lines(user.files().content(file));
        ScreenText text{"\n"};
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with('\f'))
                text += "<page>\n";
            line.erase(line.find_last_not_of(" \r\x1A") + 1);
            if (!line.empty() && line.find("Vardin/") == std::string::npos)
                text += to_utf8(line) + '\n';
        }
        return text;
    }

    void file_put(const Path& file, const std::vector<std::string>& lines, int columns) {
        const std::vector<DataRecord> records(lines.begin(), lines.end());
        user.files().put(file, records_encode(records, {.columns = columns}));
    }

    /// One format, and the times of the first three periods.
    void timetable_format_put(std::vector<std::string> format) {
        format.insert(format.begin(), {"S108:0008:45", "S208:5009:35", "S310:0010:45"});
        file_put("DRUCK.KZO", format, print_format_columns);
    }

private:
    int prints_ = 0;
};

}  // namespace kadro::allocation
