// The lessons of a data set in a form that a test can spell out.
#pragma once

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "records/lessons/lesson_queries.h"

#include <string>

namespace kadro::allocation {

/// "12x3 5A/ANA/MAT 5B//": number, periods, and class, teacher and subject of each line.
inline std::vector<std::string> lessons_of(const records::RecordTable& data) {
    std::vector<std::string> lessons;
    for (const int head : data.heads(ElementKind::lesson)) {
        const auto text = [&](int record, Field field) {
            return std::string(trimmed(data[record].text(field)));
        };
        std::string lesson =
            text(head, lesson_head::number) + 'x' + text(head, lesson_head::periods);
        for (const int line : records::lesson_lines(data, head))
            lesson += ' ' + text(line, lesson_line::school_class) + '/' +
                      text(line, lesson_line::teacher) + '/' + text(line, lesson_line::subject);
        lessons.push_back(lesson);
    }
    return lessons;
}

}  // namespace kadro::allocation
