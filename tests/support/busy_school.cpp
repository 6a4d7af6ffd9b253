/*
 * Builds the school lesson by lesson, with a running number that follows the order of the calls: 4
 * × 3 in the loop and three for IVO make 15, the value of busy_school_lessons.
 */
#include "support/busy_school.h"

#include <string_view>

namespace kadro {

SchoolBuilder busy_school(int last_periods_of_5c) {
    SchoolBuilder school({.days = 3, .morning_periods = 4});
    school.room("LAB").with("R1", {.column = 10}, "4");
    int number = 0;
    for (const std::string_view school_class : {"5A", "5B", "5C", "5D"}) {
        school.lesson(++number, 3, {school_class, "ANA", "MAT"});
        school.lesson(++number, 3, {school_class, "RUI", "POR"}).doubles(1, 1);
        school.lesson(++number, 3,
                      school_class == "5D" ? LessonLine{school_class, "TOM", "FIS"}
                                           : LessonLine{school_class, "EVA", "FIS", "LAB"});
    }
    // The coupling serves two classes at once and brings each to 4 × 3 = 12 periods.
    school.lesson(++number, 3, {"5A", "IVO", "EDF"}).coupled({"5B", "IVO", "EDF"});
    school.lesson(++number, last_periods_of_5c, {"5C", "IVO", "EDF"});
    school.lesson(++number, 3, {"5D", "IVO", "EDF"});
    return school;
}

}  // namespace kadro
