/*
 * Hands out lesson numbers from a set filled once from the table's lesson heads, and finds a
 * lesson's head by its number.
 */
#include "allocation/lessons/lesson_numbers.h"

#include "data_format/lesson.h"
#include "data_format/text.h"

namespace kadro::allocation {
namespace {

constexpr int highest_number = 9999;

}  // namespace

// The 0 keeps the set from being empty, so the highest number can be read even without lessons,
// and the first lesson gets 1.
LessonNumbers::LessonNumbers(const records::RecordTable& data) : used_{0} {
    for (const int head : data.heads(ElementKind::lesson))
        if (!records::is_separator(data[head]))
            used_.insert(data[head].number(lesson_head::number));
}

std::optional<DataRecord> LessonNumbers::head_renumbered(DataRecord head) {
    int number = *used_.rbegin() < highest_number ? *used_.rbegin() + 1 : 1;
    while (used_.contains(number))
        ++number;
    // With 1 to 9999 all taken, the loop stops at 10000.
    if (number > highest_number)
        return std::nullopt;
    // Recording the number at once keeps the next call from handing it out again.
    used_.insert(number);
    head.count = static_cast<std::uint8_t>(head.number(lesson_head::periods));
    return head.set(lesson_head::number, std::to_string(number));
}

int lesson_find(const records::RecordTable& data, std::string_view number) {
    const int wanted = decimal_parse(number);
    for (const int head : data.heads(ElementKind::lesson))
        if (wanted > 0 && !records::is_separator(data[head]) &&
            data[head].number(lesson_head::number) == wanted)
            return head;
    return records::no_record;
}

}  // namespace kadro::allocation
