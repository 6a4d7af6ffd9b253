/*
 * Joins two lessons into one, or splits a coupling into single lessons. Both build the new records
 * as copies and then write them in one step. In a merge, each line of the second lesson is passed
 * along the lines gathered so far, which take over what they can; what remains becomes a line of
 * its own. Writing and deleting move heads, so a merge works out where its result stands.
 */
#include "allocation/lessons/coupling.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/lessons/lesson_numbers.h"
#include "records/lessons/lesson_queries.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using lesson_line::school_class;

// These fields cover neighbouring key columns from the teacher on, so that several keys are
// compared or moved at once. They depend on the order of those columns in the lesson line.
constexpr Field teacher_and_subject{.column = lesson_line::teacher.column, .width = 2 * key_width};
constexpr Field teacher_to_room{.column = lesson_line::teacher.column, .width = 3 * key_width};
constexpr Field teacher_to_end{.column = lesson_line::teacher.column, .width = 4 * key_width};
constexpr Field class_range{.column = lesson_line::first_class_line.column, .width = 2};
constexpr Field before_class{.column = 3, .width = 3};

/// Blanks in the arriving line what the present line has already, or has room for.
void line_absorb(DataRecord& present, DataRecord& arriving) {
    // A class moved into a blank column makes both lines equal, so the next test blanks it in the
    // arriving line.
    if (present.is_blank(school_class))
        present.set(school_class, arriving.text(school_class));
    if (present.text(school_class) == arriving.text(school_class))
        arriving.clear(school_class);

    // If the present line has class 5A and no teacher, and 5A with teacher T1 arrives, T1 moves
    // over with his subject. The arriving line then has neither class nor teacher and is not
    // added.
    if (present.text(teacher_and_subject) == arriving.text(teacher_and_subject)) {
        arriving.clear(teacher_and_subject);
    } else if (present.is_blank(lesson_line::teacher) && !arriving.is_blank(lesson_line::teacher)) {
        present.set(teacher_to_end, arriving.text(teacher_to_end));
        arriving.clear(teacher_to_room);
    }
}

/// The lesson's own records first, the rest by their letters.
void records_order(std::vector<DataRecord>& lesson) {
    const auto rank = [](const DataRecord& record) {
        return record.letter() == letter_of(ElementKind::lesson) ? '\0' : record.letter();
    };
    // The head keeps its place. The sort must be stable, because a line's values record belongs to
    // it only by standing right behind it.
    std::stable_sort(
        lesson.begin() + 1, lesson.end(),
        [&](const DataRecord& left, const DataRecord& right) { return rank(left) < rank(right); });
}

/// The records behind a line that belong to it: its figures and its texts.
std::span<const DataRecord> line_followers(const RecordTable& data, int line) {
    constexpr int most = 6;
    int count = 0;
    for (; count < most && line + 1 + count < data.entity_end(line); ++count) {
        const DataRecord& record = data[line + 1 + count];
        if (record.is(lesson_line::code) || record.is("PL") || record.letter() == 'Z')
            break;
    }
    return data.records().subspan(line + 1, count);
}

}  // namespace

int lessons_merge(RecordTable& data, int lesson, int other) {
    std::vector<DataRecord> merged = data.entity_read(lesson);
    for (const int line : records::lesson_lines(data, other)) {
        DataRecord arriving = data[line];
        arriving.count = 0;
        // Lines added in earlier rounds are in the list too, so repeated keys within the other
        // lesson also fold together.
        for (DataRecord& present : merged)
            if (present.is(lesson_line::code))
                line_absorb(present, arriving);
        if (!arriving.is_blank(school_class) || !arriving.is_blank(lesson_line::teacher))
            merged.push_back(arriving.clear(class_range));
    }
    records_order(merged);

    const int count_before = data.count();
    // On failure the other lesson has not been deleted yet.
    if (!data.entity_write(lesson, merged))
        return records::no_record;
    const int grown_to = data.count();
    // With lesson at 100 and other at 120, two more records put other at 122. With other at 80 and
    // five records long, its deletion moves the result from 100 to 95.
    data.entity_delete(other > lesson ? other + grown_to - count_before : other);
    return other > lesson ? lesson : lesson - (grown_to - data.count());
}

bool coupling_dissolve(RecordTable& data, int lesson) {
    LessonNumbers numbers(data);
    std::vector<DataRecord> singles;
    for (const int line : records::lesson_lines(data, lesson)) {
        if (data[line].is_blank(lesson_line::teacher))
            continue;
        const records::KeyList classes = records::klsuch(data, line);
        // A teacher without a class still gets one lesson. A line with two classes and another
        // with one give three lessons.
        for (int index = 0; index < std::max(classes.key_list_count(), 1); ++index) {
            const std::optional<DataRecord> head = numbers.head_renumbered(data[lesson]);
            // The table is still unchanged here, as the single lessons are only being collected.
            if (!head)
                return false;
            singles.push_back(*head);
            if (data[lesson + 1].is(lesson_dates::code))
                singles.push_back(data[lesson + 1]);
            // Works on a copy, as the same line is used again for the next class.
            singles.push_back(DataRecord(data[line])
                                  .clear(before_class)
                                  .set(school_class, classes.key_list_entry(index)));
            const std::span<const DataRecord> followers = line_followers(data, line);
            singles.insert(singles.end(), followers.begin(), followers.end());
        }
    }
    return data.records_replace(lesson, data.entity_end(lesson) - lesson, singles);
}

}  // namespace kadro::allocation
