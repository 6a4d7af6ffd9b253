/*
 * Compares the periods that a class gets in each subject with the minimum and maximum of its
 * curriculum, and reports the lines that fall outside. curriculum_check_run finds the curriculum,
 * turns it into a grid and walks the class's lessons; line_count picks the grid line and
 * curriculum_periods_add sums into it. The sum depends on the order of the walk, since each grid
 * line remembers its last mark. curriculum_report then judges the finished grid.
 */
#include "allocation/curriculum/curriculum_check.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/loads/teaching_loads.h"
#include "allocation/qualifications/qualification.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "records/lessons/lesson_queries.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::keys_equal;

/// A load counts thousandths of a period; the grid sums tenths, cut off, and compares whole
/// periods.
constexpr Load thousandths_per_tenth = 100;
// Loads of 1,950 and 1,050 give 19 and 10 tenths; their sum of 29 counts as 2 whole periods.
constexpr Load tenths_per_period = 10;

/// Periods that follow each other under one mark run side by side, and count as the longest.
struct ParallelMark {
    // A blank here together with lesson 0 means no mark.
    char subdivision = ' ';
    int lesson = 0;  ///< Stands in for a subdivision, so that a lesson counts once for a group.

    bool operator==(const ParallelMark&) const = default;
};

struct GridLine {
    // Points into the record table, which must stay unchanged while the grid is in use.
    const DataRecord* record;
    bool is_group;
    Load tenths = 0;
    ParallelMark mark;
    Load longest_of_mark = 0;

    std::string_view key() const { return record->text(curriculum_line::subject); }
};

// Lines with a blank key are left out. A key that is no subject in the data is taken for a subject
// group.
std::vector<GridLine> curriculum_grid_load(const RecordTable& data, int grid) {
    std::vector<GridLine> lines;
    for (const DataRecord& record : data.entity(grid)) {
        const std::string_view key = record.text(curriculum_line::subject);
        if (record.is(curriculum_line::code) && !is_blank(key))
            lines.push_back(
                {&record, data.element_find(ElementKind::subject, key) == records::no_record});
    }
    return lines;
}

// Adds only what exceeds the longest load so far under the mark: 20, 30 and 10 tenths under one
// mark add 20, 10 and 0, which makes 30. A line without a mark adds in full and does not end the
// run.
void curriculum_periods_add(GridLine& line, Load tenths, ParallelMark mark) {
    if (mark == ParallelMark{}) {
        line.tenths += tenths;
        return;
    }
    if (mark != line.mark) {
        line.mark = mark;
        line.longest_of_mark = 0;
    }
    line.tenths += std::max<Load>(tenths - line.longest_of_mark, 0);
    line.longest_of_mark = std::max(line.longest_of_mark, tenths);
}

void line_count(std::vector<GridLine>& grid, const RecordTable& data, const TeachingLoads& loads,
                int line) {
    const std::string_view subject = data[line].text(lesson_line::subject);
    const std::string_view group = subject_group(data, subject);
    // The first grid line that fits wins, whether it names the subject or its group.
    const auto entry = std::find_if(grid.begin(), grid.end(), [&](const GridLine& candidate) {
        return keys_equal(candidate.key(), candidate.is_group ? group : subject);
    });
    ParallelMark mark{.subdivision =
                          line_values(data, line).character(lesson_line_values::subdivision)};
    if (entry == grid.end() || mark.subdivision == '0')
        return;
    // Several subjects of one group within a lesson then share a mark and count as the longest,
    // not as their sum.
    if (entry->is_group && mark.subdivision == ' ')
        mark.lesson = data.entity_head(line);
    curriculum_periods_add(*entry, loads.line_load(line).hours / thousandths_per_tenth, mark);
}

std::vector<CurriculumFinding> curriculum_report(const std::vector<GridLine>& grid) {
    std::vector<CurriculumFinding> findings;
    for (const GridLine& line : grid) {
        const CurriculumFinding finding{std::string(trimmed(line.key())),
                                        static_cast<int>(line.tenths / tenths_per_period),
                                        line.record->number(curriculum_line::min_periods),
                                        line.record->number(curriculum_line::max_periods)};
        // Both bounds are inclusive. A line that no lesson reached has 0 periods and is reported
        // if its minimum is higher.
        if (finding.periods < finding.minimum || finding.periods > finding.maximum)
            findings.push_back(finding);
    }
    return findings;
}

}  // namespace

std::vector<CurriculumFinding> curriculum_check_run(const RecordTable& data,
                                                    const TeachingLoads& loads,
                                                    std::string_view school_class) {
    const std::string_view type =
        element_record(data, ElementKind::school_class, school_class, class_pupils::code)
            .text(class_pupils::curriculum);
    const int head =
        is_blank(type) ? records::no_record : data.element_find(ElementKind::curriculum, type);
    // An empty result thus also stands for a class without a known curriculum.
    if (head == records::no_record)
        return {};

    std::vector<GridLine> grid = curriculum_grid_load(data, head);
    for (const int lesson : element_lessons(data, ElementKind::school_class, school_class)) {
        // Begins anew for each lesson: a subject on several lines of one lesson, say with
        // different teachers, is counted from the first of them only.
        records::KeyList counted;
        for (const int line :
             records::lesson_lines_select(data, lesson, {.school_class = school_class})) {
            const std::string_view subject = data[line].text(lesson_line::subject);
            if (!counted.contains(subject) &&
                counted.key_list_add(subject) != records::KeyList::absent)
                line_count(grid, data, loads, line);
        }
    }
    return curriculum_report(grid);
}

}  // namespace kadro::allocation
