// Main menu II on its print screen, with a small school and the print formats of a test.
#pragma once

#include "data_format/code_page.h"
#include "data_format/elements.h"
#include "data_format/print_formats.h"
#include "timetable_screens/module_fixture.h"

#include <algorithm>

namespace kadro::timetable_screens {

using FormatLines = std::vector<std::string>;

class PrintFixture : public MainMenu2Fixture {
protected:
    /// Three days of two morning periods and one in the afternoon. 5A has a double period and a
    /// coupling with 5B; EVA is not available on Wednesday.
    PrintFixture() {
        school.start_letter(StartLetter::print);
        school.school_class("5A").with("K0", class_head::name, "Quinto A");
        school.school_class("5B").with("K0", class_head::name, "Quinto B");
        school.teacher("ANA").with("L0", teacher_head::name, "Ana Sousa");
        school.teacher("RUI").with("L0", teacher_head::name, "Rui Lopes");
        school.teacher("EVA").with("L0", teacher_head::name, "Eva Reis").request(-3, 3, 1, 3);
        school.room("S1")
            .with("R0", room_head::name, "Sala um")
            .with("R1", room_data::capacity, " 28");
        school.room("GIN").with("R0", room_head::name, "Ginásio").request(-3, 1, 3);
        school.subject("MAT").with("F0", subject_head::name, "Matemática");
        school.lesson(1, 3, {"5A", "ANA", "MAT", "S1"}).placed(1, 1).placed(1, 2).placed(3, 3);
        school.lesson(2, 1, {"5A", "RUI", "EF", "GIN"}).coupled({"5B", "EVA", "DAN"}).placed(2, 2);
        school.lesson(3, 2, {"5B", "RUI", "POR", "S1"}).placed(2, 1).placed(3, 2);
    }

    /// `formats` follow the times of three periods.
    ScriptedUser& start(const FormatLines& formats) {
        std::vector<DataRecord> records;
        for (const char* times : {"S1 8.00 8.45", "S2 8.50 9.35", "S312.45 1.30"})
            records.emplace_back(times);
        for (const std::string& line : formats)
            records.emplace_back(line);
        user.files().put(print_format_file_name,
                         records_encode(records, {.columns = print_format_columns}));
        return MainMenu2Fixture::start(school);
    }

    /// Answers the destination form, in place of an earlier print, and gives what was printed.
    std::string to_file() {
        const bool replaces = user.files().has("PLAN.TXT");
        user.type("PLAN.TXT\n");
        if (replaces)
            user.yes();
        return file_text("PLAN.TXT");
    }

    /// As `to_file`, for a format that leaves out periods with lessons: the user hears which,
    /// and prints it all the same.
    std::string to_file_leaving_out(std::string_view named) {
        const bool replaces = user.files().has("PLAN.TXT");
        user.type("PLAN.TXT\n");
        if (replaces)
            user.yes();
        EXPECT_THAT(user.screen(), AllOf(Shows("deixa de fora"), Shows(named)));
        user.yes();
        return file_text("PLAN.TXT");
    }

    std::string print(const FormatLines& formats) {
        start(formats).press(Key::f8);
        return to_file();
    }

    std::string file_text(const Path& file) {
        std::string bytes = user.files().content(file);
        std::erase(bytes, '\r');
        std::erase(bytes, end_of_file_mark);
        std::string text;
        for (const char byte : bytes)
            text += byte == '\n' || byte == '\f' ? std::string{byte} : to_utf8({&byte, 1});
        return text;
    }

    /// A rule around each cell of five columns and one line, with period numbers and the whole
    /// week.
    static FormatLines plain_format(std::string head, FormatLines more = {"P1F15101"}) {
        FormatLines lines{std::move(head), "F1Teste"};
        lines.insert(lines.end(), more.begin(), more.end());
        // Of two records with one code the first counts.
        lines.insert(lines.end(), {"F2050101-01|01", "F31017240124", "F40800200"});
        return lines;
    }

    static FormatLines joined(FormatLines first, const FormatLines& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    /// The keys of the class timetables in a print, in their order.
    static std::string titles_in(std::string_view text, std::string_view kind = "Turma") {
        std::string keys;
        for (auto at = text.find(kind); at != text.npos; at = text.find(kind, at + 1))
            keys.append(text.substr(at + 14, text.find_first_of(" \n", at + 14) - at - 14)) += ' ';
        return keys;
    }

    SchoolBuilder school{{.days = 3, .morning_periods = 2, .afternoon_periods = 1}};
};

}  // namespace kadro::timetable_screens
