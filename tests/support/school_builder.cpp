/*
 * Collects a school through chained calls and writes it out as data file records. The header is
 * complete from the start; each element or lesson becomes an entity with its own records, and a
 * lesson also keeps its positions apart. `current_` is the index of the entity that refining calls
 * change, so one must have been added before them. Only `records` brings the parts into file order
 * and turns positions into placement records; it leaves the builder as it was, so more calls may
 * follow.
 */
#include "support/school_builder.h"

#include <algorithm>

#include "data_format/code_page.h"
#include "data_format/elements.h"
#include "data_format/entity.h"
#include "data_format/lesson.h"
#include "data_format/placements.h"
#include "data_format/text.h"
#include "data_format/time_requests.h"
#include "data_format/week_days.h"
#include "support/record_text.h"

namespace kadro {
namespace {

// Holds for 0 to 9 only; a larger value would give some other character.
char digit(int value) {
    return static_cast<char>('0' + value);
}

std::string left(int value, Field field) {
    return number_left_format(value, field.width);
}

// With 4 morning and 2 afternoon periods a day gets 1, 4, 5 and 6. Days beyond the week, such as
// day 6 of 5, keep the zeros that the record starts with.
DataRecord day_record(int day, const WeekShape& week) {
    DataRecord record(std::string{'C', digit(day)} + "0 0 0 0 0 0 0 0 0");
    const auto set = [&](Field field, int period) { record.set(field, left(period, field)); };
    if (day > week.days)
        return record;
    set(week_day::first_morning_period, 1);
    set(week_day::last_morning_period, week.morning_periods);
    // Without this test a day of 5 morning periods would get an afternoon from 6 to 5.
    if (week.afternoon_periods > 0) {
        set(week_day::first_afternoon_period, week.morning_periods + 1);
        set(week_day::last_afternoon_period, week.morning_periods + week.afternoon_periods);
    }
    return record;
}

/// The distinct rooms of a lesson's lines; one blank room when it has none.
std::vector<std::string> rooms_of(const std::vector<DataRecord>& lesson) {
    // Keeps the order in which the lines first name the rooms, as the first one has a special part
    // in `placements_append`.
    std::vector<std::string> rooms;
    for (const DataRecord& record : lesson) {
        const std::string room(record.text(lesson_line::room));
        if (record.is(lesson_line::code) && !is_blank(room) && std::ranges::count(rooms, room) == 0)
            rooms.push_back(room);
    }
    // A lesson without rooms still needs one slot for each period, and the slots are counted as
    // periods times rooms.
    rooms.resize(std::max<std::size_t>(rooms.size(), 1));
    return rooms;
}

}  // namespace

// Records are later reached by their index in `header_`, so the order of these lines matters, and
// one more or less would shift all that follow.
SchoolBuilder::SchoolBuilder(WeekShape week) {
    header_ = records_of({"A0zoKadro/13.2 13.2 A ZODAT", "A1Escola de ensaio", "A2", "A3",
                          "A4              U", "A5HH:FFFFF/LLLLL/UUUU/RRRRR,",
                          "A6HH:FFFFF/KKKKK/UUUU/RRRRR,", "A7HH:FFFFF/LLLLL/KKKKK/UUUU,",
                          "A8Escola de ensaio", "A9", "B1                   1  PA", "B2",
                          "B3       22220             1", "B42222222222222222222222222222",
                          "B501 43", "B6", "B7", "B8", "B9"});
    // Every possible day gets its record, used or not, so that the records after them stand at the
    // same index for any week.
    for (int day = 1; day <= max_week_days; ++day)
        header_.push_back(day_record(day, week));
    for (const DataRecord& record : records_of({"C8", "C9260907270625", "D1", "D2", "D3", "D4",
                                                "D5", "D6", "D7", "D8", "D9", "DA", "DB", "DC"}))
        header_.push_back(record);

    // These totals must agree with the day records: 5 days of 4 + 2 periods make 6 a day and 30 a
    // week.
    const int periods_per_day = week.morning_periods + week.afternoon_periods;
    header_[week_settings::position]
        .set_number(week_settings::days, week.days)
        .set_number(week_settings::periods_per_day, periods_per_day)
        .set_number(week_settings::afternoon_periods, week.afternoon_periods);
    header_[school_totals::position].set_number(school_totals::week_periods,
                                                week.days * periods_per_day);
}

// A position outside the header throws `std::out_of_range`; a negative one does too, because the
// cast makes it huge.
SchoolBuilder& SchoolBuilder::header(std::string_view code, Field field, std::string_view text) {
    header_.at(static_cast<std::size_t>(header_position(code))).set(field, from_utf8(text));
    return *this;
}

SchoolBuilder& SchoolBuilder::start_letter(StartLetter letter) {
    return header(module_request::code, module_request::start_letter,
                  std::string{static_cast<char>(letter)});
}

// Two records take part: one switches week types on, the other holds their number.
SchoolBuilder& SchoolBuilder::week_types(int count) {
    header(calendar_settings::code, calendar_settings::week_types_on, "1");
    return header(school_year::code, school_year::week_types, std::to_string(count));
}

SchoolBuilder& SchoolBuilder::element(char letter, std::string_view key) {
    DataRecord head(std::string{letter, '0'});
    head.set(entity_head::key, from_utf8(key));
    // Compares the key as the field holds it, after conversion and padding, so that both sides
    // have the same form.
    const auto same = [&](const Entity& entity) {
        const DataRecord& other = entity.records.front();
        return other.letter() == letter &&
               other.text(entity_head::key) == head.text(entity_head::key);
    };
    // When nothing matches, this is the size of `entities_`, which is just the index that the new
    // entity gets below. One that exists keeps its records and is only made current again.
    current_ = static_cast<std::size_t>(std::ranges::find_if(entities_, same) - entities_.begin());
    if (current_ == entities_.size())
        entities_.push_back({{head, DataRecord(std::string{letter, '1'})}, {}});
    return *this;
}

SchoolBuilder& SchoolBuilder::school_class(std::string_view key) {
    return element('K', key);
}

SchoolBuilder& SchoolBuilder::teacher(std::string_view key) {
    return element('L', key);
}

// The alternative is only written into the field; no room is added for it.
SchoolBuilder& SchoolBuilder::room(std::string_view key, std::string_view alternative) {
    element('R', key);
    return alternative.empty() ? *this : with(room_head::code, room_head::alternative, alternative);
}

SchoolBuilder& SchoolBuilder::subject(std::string_view key) {
    return element('F', key);
}

SchoolBuilder& SchoolBuilder::lesson_group(std::string_view key, std::string_view weeks) {
    element('G', key);
    return weeks.empty() ? *this : with(lesson_group_data::code, lesson_group_data::weeks, weeks);
}

// Unlike an element, a lesson is always added, even when its number has been used before.
SchoolBuilder& SchoolBuilder::lesson(int number, int periods, const LessonLine& line) {
    DataRecord head(lesson_head::code);
    head.set(lesson_head::number, left(number, lesson_head::number));
    head.set_number_blanked(lesson_head::periods, periods);
    current_ = entities_.size();
    entities_.push_back({{head}, {}});
    return coupled(line);
}

// The new line is appended before its fields are set, because `with` takes the last record with a
// code. A second coupling thus fills its own line and leaves the first alone.
SchoolBuilder& SchoolBuilder::coupled(const LessonLine& line) {
    name_elements(line);
    return record(lesson_line::code)
        .with(lesson_line::code, lesson_line::school_class, line.school_class)
        .with(lesson_line::code, lesson_line::teacher, line.teacher)
        .with(lesson_line::code, lesson_line::subject, line.subject)
        .with(lesson_line::code, lesson_line::room, line.room);
}

// Adds the elements that a line names, except for empty keys and those that begin with '?'.
void SchoolBuilder::name_elements(const LessonLine& line) {
    const std::size_t lesson = current_;
    for (const auto& [letter, key] :
         {std::pair{'K', line.school_class}, std::pair{'L', line.teacher},
          std::pair{'F', line.subject}, std::pair{'R', line.room}})
        if (!key.empty() && key.front() != '?')
            element(letter, key);
    // `element` has moved `current_` to the element it found or added. Without this, the lesson
    // line would end up in the records of a teacher or a room.
    current_ = lesson;
}

SchoolBuilder& SchoolBuilder::with(std::string_view code, Field field, std::string_view text) {
    std::vector<DataRecord>& records = current().records;
    // The search runs from the back, so that a call refines the newest of several records with the
    // same code.
    const auto found = std::ranges::find(records.rbegin(), records.rend(), code, &DataRecord::type);
    // A missing record goes to the end, but the one with the lesson's dates goes directly behind
    // the head, before any lines that are there already.
    if (found != records.rend())
        found->set(field, from_utf8(text));
    else if (code == lesson_dates::code)
        records.insert(records.begin() + 1, DataRecord(code).set(field, from_utf8(text)));
    else
        records.emplace_back(code).set(field, from_utf8(text));
    return *this;
}

// A lesson has its options in its head, an element in its second record, such as L1 for a teacher.
SchoolBuilder& SchoolBuilder::options(std::string_view letters) {
    const char letter = current().records.front().letter();
    return letter == 'U' ? with(lesson_head::code, lesson_head::options, letters)
                         : with(std::string{letter, '1'}, element_data::options, letters);
}

SchoolBuilder& SchoolBuilder::record(std::string_view line) {
    current().records.emplace_back(from_utf8(line));
    return *this;
}

// The call `request(-3, 1, 1, 4)` writes day 1, period 1, a dash, day 1 again and period 4. A last
// period that is not after the first, such as the default 0, leaves a single period.
SchoolBuilder& SchoolBuilder::request(int weight, int day, int first_period, int last_period) {
    const char day_code = day == 0 ? request_line::every_day : digit(day);
    DataRecord& line = current().records.emplace_back(request_line::code);
    line.set(request_line::kind, period_request::kind)
        .set(request_line::weight, request_weight_encode(weight))
        .set(request_line::day, day_code)
        .set(period_request::first_period, left(first_period, period_request::first_period));
    if (last_period > first_period)
        line.set(period_request::range_mark, '-')
            .set(period_request::second_day, day_code)
            .set(period_request::second_period, left(last_period, period_request::second_period));
    return *this;
}

// Day 0 is written as the digit 0 here, not as the code for every day that `request` uses. A count
// of 0 leaves its field blank, and both numbers must be single digits.
SchoolBuilder& SchoolBuilder::day_request(int weight, int day, char part, int count) {
    current()
        .records.emplace_back(request_line::code)
        .set(request_line::kind, day_part_request::kind)
        .set(request_line::weight, request_weight_encode(weight))
        .set(request_line::day, digit(day))
        .set(day_part_request::count, count == 0 ? ' ' : digit(count))
        .set(day_part_request::part, part);
    return *this;
}

SchoolBuilder& SchoolBuilder::doubles(int minimum, int maximum) {
    with(lesson_head::code, lesson_head::min_doubles, std::to_string(minimum));
    return with(lesson_head::code, lesson_head::max_doubles, std::to_string(maximum));
}

SchoolBuilder& SchoolBuilder::block(int periods) {
    return with(lesson_head::code, lesson_head::block_periods, std::to_string(periods));
}

// Writes the key only. The group itself comes from `lesson_group`, which makes the group current,
// so call that before the lesson or after the last call that refines it.
SchoolBuilder& SchoolBuilder::in_group(std::string_view key) {
    return with(lesson_dates::code, lesson_dates::lesson_group, key);
}

// Positions are used in the order of these calls, and those beyond the lesson's number of periods
// are not written.
SchoolBuilder& SchoolBuilder::placed(int day, int period, char mark, std::string_view room) {
    current().positions.push_back({day, period, mark, from_utf8(room)});
    return *this;
}

// Each period takes one slot for each room. With 2 periods and rooms S1 and S2, slots 0 and 1 hold
// the first position in S1 and S2, and slots 2 and 3 the second.
void SchoolBuilder::placements_append(const Entity& lesson, std::vector<DataRecord>& file) {
    const std::vector<std::string> rooms = rooms_of(lesson.records);
    const auto periods =
        static_cast<std::size_t>(lesson.records.front().number(lesson_head::periods));
    for (std::size_t filled = 0; filled < periods * rooms.size(); ++filled) {
        const int slot = static_cast<int>(filled % placement_line::slot_count);
        if (slot == 0)
            file.emplace_back(placement_line::code);
        // Goes on instead of stopping, because periods without a position still need their
        // records. The new record above must therefore come before this test.
        if (filled / rooms.size() >= lesson.positions.size())
            continue;
        const Position& position = lesson.positions[filled / rooms.size()];
        const std::size_t room = filled % rooms.size();
        // A room given with the position replaces only the first of the lesson's rooms; the others
        // stay as its lines name them.
        file.back()
            .set_number(placement_line::day(slot), position.day)
            .set_number(placement_line::period(slot), position.period)
            .set(placement_line::room(slot),
                 room == 0 && !position.room.empty() ? position.room : rooms[room])
            .set(placement_line::mark(slot), position.mark);
    }
}

std::vector<DataRecord> SchoolBuilder::records() const {
    std::vector<DataRecord> file = header_;
    // The file order of the letters. Within a letter, entities keep the order in which they were
    // added, and an entity whose letter is not listed here would be left out.
    for (const char letter : std::string_view("FGRKLHU")) {
        for (const Entity& entity : entities_) {
            if (entity.records.front().letter() != letter)
                continue;
            file.insert(file.end(), entity.records.begin(), entity.records.end());
            if (letter == 'U')
                placements_append(entity, file);
        }
    }
    return file;
}

// Each record ends with CR LF, the last one too, and the file with the byte 1A, the end mark of
// DOS text files. The lines keep the encoding of the records, not UTF-8.
std::string SchoolBuilder::file_bytes() const {
    std::string bytes;
    for (const DataRecord& record : records())
        bytes.append(record.line()).append("\r\n");
    return bytes + '\x1A';
}

}  // namespace kadro
