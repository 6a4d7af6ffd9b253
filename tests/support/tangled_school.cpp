/*
 * Builds one small timetable by chained builder calls, and lays it down as files a module can
 * load. The placements are chosen by hand to fit each other, so a changed day or period can bring
 * in a clash that the tests do not expect.
 */
#include "support/tangled_school.h"

#include "data_format/print_formats.h"
#include "framework/files/record_file.h"

namespace kadro {

SchoolBuilder tangled_school(bool with_week_types) {
    SchoolBuilder school({.days = 5, .morning_periods = 4, .afternoon_periods = 2});
    school.room("S1", "S2").request(-3, 2, 1, 2).room("S2", "S1").room("LAB");
    school.teacher("ANA").request(-3, 5, 1, 6).school_class("5B").request(-3, 0, 6);
    // Four periods with two placed, at 1.1 and 1.2, so that lessons still to place occur as well.
    school.lesson(1, 4, {"5A", "ANA", "MAT", "S1"}).doubles(1, 2).placed(1, 1).placed(1, 2);
    school.lesson(2, 3, {"5A", "RUI", "POR", "S1"}).placed(2, 3).placed(3, 1);
    school.lesson(3, 4, {"5B", "ANA", "MAT", "S2"}).placed(2, 1).placed(3, 2).placed(4, 2);
    school.lesson(4, 2, {"5A", "EVA", "FIS", "LAB"}).coupled({"5B", "RUI", "QUI", "S1"});
    school.placed(4, 3).placed(4, 4);
    school.lesson(5, 3, {"5B", "?", "ING"}).request(-3, 1, 1, 3).placed(3, 3);
    school.lesson(6, 2, {"", "EVA", "DT", "S2"}).placed(5, 1);
    // The three periods of the block follow each other on day 1, from 1.1 to 1.3.
    school.lesson(7, 3, {"5C", "RUI", "POR", "LAB"})
        .block(3)
        .placed(1, 1)
        .placed(1, 2)
        .placed(1, 3);
    // Lessons 8 and 9 share class, teacher, room and period 2.4. They can do so because "X " and "
    // X" put their groups in different weeks.
    if (with_week_types) {
        school.week_types(2).lesson_group("A", "X ").lesson_group("B", " X");
        school.lesson(8, 2, {"5A", "EVA", "ART", "LAB"}).in_group("A").placed(2, 4);
        school.lesson(9, 2, {"5A", "EVA", "MUS", "LAB"}).in_group("B").placed(2, 4);
    }
    return school;
}

void school_files_put(MemoryFiles& files, const SchoolBuilder& school) {
    std::vector<DataRecord> formats{DataRecord("S1 8.00 8.45"), DataRecord("S2 8.50 9.35")};
    // Six records for each of the three heads, after the two above: 2 + 3 * 6 = 20 in the file.
    for (const char* head : {"F00101K", "F00210L", "F00320R"})
        for (const char* line :
             {head, "F1Teste", "P1F15101", "F2050101-01|01", "F31017240124", "F40800200"})
            formats.emplace_back(line);
    files.put(print_format_file_name, records_encode(formats, {.columns = print_format_columns}));
    files.put("ZODAT.ZOK", school.file_bytes());
    files.put("lingua.zo", "LOGO=NO\r\n");
}

}  // namespace kadro
