/*
 * Repairs what it can in the records of a lesson and collects remarks about the rest.
 * `lesson_checks` has a `LessonCheck` work on a copy: first the block and double periods in the
 * head, then the empty lines, then each remaining line by itself and against the lines before it.
 * The copy goes back into the table only if it differs. Errors are always reported, warnings only
 * for lessons that allow them. `alternative_room_check` stands apart and alters nothing.
 */
#include "records/validation/lesson_checks.h"

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/record_flags.h"
#include "records/validation/messages.h"

#include <algorithm>
#include <utility>

namespace kadro::records {
namespace {

namespace msg = validation_msg;

constexpr char highest_occupancy_weight = '4';
/// Rooms with these travel symbols are in reach from everywhere.
constexpr std::string_view central_travel_symbols = "9E";

/// Whether a field of a line holds a key, and not a blank or the placeholder '.'.
bool names_something(const DataRecord& line, Field field) {
    return line.character(field) != ' ' && line.character(field) != '.';
}

// An unknown key gives a blank record and no failure: `element_find` answers `no_record`, for
// which `entity_record` finds no entity.
const DataRecord& room_data_of(const RecordTable& data, std::string_view key) {
    return data.entity_record(data.element_find(ElementKind::room, key), room_data::code);
}

/// Works on a copy of the lesson's records.
class LessonCheck {
public:
    // `head` must be the position of a lesson's head, since `head()` relies on at least one record
    // in the copy. An excluded lesson, or one with the option for no warnings, is still repaired
    // and still yields errors.
    LessonCheck(const RecordTable& data, int head, const LessonCheckOptions& options)
        : data_(data), options_(options), records_(data.entity_read(head)),
          warns_(!has_flag(data[head], RecordFlag::excluded) &&
                 !option_letter_test(data, head, option_letter::no_warnings)) {}

    void run() {
        // The block comes before the doubles, because it may be set to 2 here and is then turned
        // into a double period. A sequence of 2 periods with an empty block ends up with no block
        // and one double.
        blocks_check();
        doubles_repair();
        empty_lines_delete();
        // Points into `records_`, which therefore must not grow or shrink during the loop. That is
        // why the empty lines go first.
        std::vector<DataRecord*> earlier;
        for (std::size_t at = 0; at < records_.size(); ++at) {
            DataRecord& line = records_[at];
            if (!line.is(lesson_line::code))
                continue;
            // Without a teacher neither the subject nor the rooms' capacity are looked at.
            if (names_something(line, lesson_line::teacher))
                teacher_line_check(line, values_behind(at).number(lesson_line_values::pupils));
            periods_in_room_check(line);
            for (DataRecord* other : earlier)
                lesson_line_duplicates_check(line, *other);
            earlier.push_back(&line);
        }
        if (std::ssize(earlier) > max_lesson_lines)
            error_report(msg::too_many_lines);
    }

    const std::vector<DataRecord>& records() const { return records_; }
    const Remarks& remarks() const { return remarks_; }

private:
    DataRecord& head() { return records_.front(); }

    /// The U2 of the line at an index; a blank record when it has none.
    DataRecord values_behind(std::size_t line) const {
        // Returned by value, since the blank record for a missing U2 exists only here.
        const bool present =
            line + 1 < records_.size() && records_[line + 1].is(lesson_line_values::code);
        return present ? records_[line + 1] : DataRecord();
    }

    void report(int message, bool is_error, std::string_view key) {
        remarks_.push_back(
            {message,
             is_error,
             {.text = std::string(key), .lesson = std::string(head().text(lesson_head::number))}});
    }
    void error_report(int message) { report(message, true, {}); }
    void lesson_warning_report(int message, std::string_view key = {}) {
        if (warns_)
            report(message, false, key);
    }

    void blocks_check() {
        const int periods = head().number(lesson_head::periods);
        const char succession = head().character(lesson_head::class_succession);
        // In a sequence the block is made as long as the lesson, so the error below is left to the
        // other lessons: 4 periods with a block of 5 are an error there, but become a block of 4
        // in a sequence.
        if ((succession == lesson_head::sequence_start ||
             succession == lesson_head::sequence_member) &&
            head().number(lesson_head::block_periods) != periods)
            head().set(lesson_head::block_periods, head().text(lesson_head::periods));
        if (head().number(lesson_head::block_periods) > periods)
            error_report(msg::block_too_long);
    }

    /// A block of two is a double period.
    void doubles_repair() {
        if (head().number(lesson_head::block_periods) == 2) {
            head().clear(lesson_head::block_periods);
            // Doubles already asked for are kept. Only a minimum below 1 is replaced, and then the
            // maximum becomes 1 as well.
            if (head().number(lesson_head::min_doubles) < 1)
                head().set(lesson_head::min_doubles, '1').set(lesson_head::max_doubles, '1');
        }
        // The minimum wins: at least 3 and at most 1 becomes at least 3 and at most 3.
        if (head().number(lesson_head::max_doubles) < head().number(lesson_head::min_doubles))
            head().set(lesson_head::max_doubles, head().character(lesson_head::min_doubles));
    }

    // Drops each line without content behind the first one, together with its U2. The first line
    // stays even when it is empty, and a line with anything in its U2 stays too.
    void empty_lines_delete() {
        std::vector<DataRecord> kept;
        bool line_seen = false;
        for (std::size_t at = 0; at < records_.size(); ++at) {
            const bool is_line = records_[at].is(lesson_line::code);
            const DataRecord values = values_behind(at);
            if (is_line && line_seen && records_[at].is_blank(DataRecord::body) &&
                values.is_blank(DataRecord::body))
                at += values.is(lesson_line_values::code) ? 1 : 0;
            else
                kept.push_back(records_[at]);
            line_seen = line_seen || is_line;
        }
        records_ = std::move(kept);
    }

    void teacher_line_check(DataRecord& line, int pupils) {
        // A single class line is a range of one, so the missing end is taken from the start.
        if (line.is_blank(lesson_line::last_class_line))
            line.set(lesson_line::last_class_line, line.character(lesson_line::first_class_line));
        if (line.character(lesson_line::subject) == ' ')
            lesson_warning_report(msg::no_subject);
        if (line.is_blank(lesson_line::room) && line.is_blank(lesson_line::home_room)) {
            // The option is switched off once it was used, so a lesson with several lines lacking
            // a room is warned about once. `options_` is the check's own copy, and the caller's
            // stays as it was.
            if (std::exchange(options_.warn_of_missing_rooms, false))
                lesson_warning_report(msg::no_room);
        } else if (options_.room_capacities) {
            room_capacity_check(line.text(lesson_line::room), pupils);
            room_capacity_check(line.text(lesson_line::home_room), pupils);
        }
    }

    /// A room whose capacity is not given holds any number.
    void room_capacity_check(std::string_view room, int pupils) {
        const int seats = room_data_of(data_, room).number(room_data::capacity);
        if (seats > 0 && seats < pupils)
            lesson_warning_report(msg::room_too_small, room);
    }

    void periods_in_room_check(const DataRecord& line) {
        const int in_room = head().number(lesson_head::periods_in_room);
        const std::string_view room = line.text(lesson_line::room);
        // Fewer periods in the room than the lesson has, as 2 of 5, matter only for a room of the
        // highest weight. A count of 0 draws no warning.
        if (!key_blank_test(room) && in_room >= 1 &&
            in_room < head().number(lesson_head::periods) &&
            room_data_of(data_, room).character(room_data::occupancy_weight) ==
                highest_occupancy_weight)
            lesson_warning_report(msg::too_few_periods_in_room, room);
    }

    // Compares a line with one before it. A repeated class or teacher ends the comparison, so the
    // rooms of such a pair are neither reported nor altered.
    void lesson_line_duplicates_check(DataRecord& line, DataRecord& earlier) {
        const auto repeats = [&](Field field) {
            return names_something(line, field) && line.text(field) == earlier.text(field);
        };
        const bool class_twice = repeats(lesson_line::school_class);
        // A repeated teacher is accepted when the later line names class lines, and '?' may stand
        // in as many lines as needed.
        const bool teacher_twice = repeats(lesson_line::teacher) &&
                                   line.is_blank(lesson_line::first_class_line) &&
                                   earlier.character(lesson_line::teacher) != '?';
        if (class_twice)
            lesson_warning_report(msg::class_twice, line.text(lesson_line::school_class));
        if (teacher_twice)
            lesson_warning_report(msg::teacher_twice, line.text(lesson_line::teacher));
        if (class_twice || teacher_twice)
            return;

        if (repeats(lesson_line::room))
            lesson_warning_report(msg::room_twice, line.text(lesson_line::room));
        else
            lesson_room_duplicate_check(line, lesson_line::room, earlier);
        const std::string_view home_room = line.text(lesson_line::home_room);
        // A home room that the earlier line or this line already has as its room is dropped
        // without a remark. The check behind it then finds nothing to compare.
        if (names_something(line, lesson_line::home_room) &&
            (home_room == earlier.text(lesson_line::room) ||
             home_room == line.text(lesson_line::room)))
            line.clear(lesson_line::home_room);
        lesson_room_duplicate_check(line, lesson_line::home_room, earlier);
    }

    /// An earlier line gives up its home room to a later one if it has another room to go to.
    void lesson_room_duplicate_check(const DataRecord& line, Field room, DataRecord& earlier) {
        if (!names_something(line, room) || line.text(room) != earlier.text(lesson_line::home_room))
            return;
        // An earlier line with nothing but its home room keeps it, and the clash is only reported.
        if (earlier.is_blank(lesson_line::room))
            lesson_warning_report(msg::room_twice, line.text(room));
        else
            earlier.clear(lesson_line::home_room);
    }

    // Read while the check runs; the table is written only afterwards, by `lesson_checks`.
    const RecordTable& data_;
    LessonCheckOptions options_;
    std::vector<DataRecord> records_;
    bool warns_;
    Remarks remarks_;
};

}  // namespace

Remarks lesson_checks(RecordTable& data, int head, const LessonCheckOptions& options) {
    LessonCheck check(data, head, options);
    check.run();
    // The check never adds records, so this write cannot fail for want of room. It can shorten the
    // lesson, though: `head` stays valid, but positions behind it may move.
    if (!std::ranges::equal(check.records(), data.entity(head)))
        data.entity_write(head, check.records());
    return check.remarks();
}

Remarks alternative_room_check(const RecordTable& data, int head) {
    const std::string alternative(data[head].text(room_head::alternative));
    if (key_blank_test(alternative))
        return {};
    if (alternative == data[head].text(room_head::key))
        return {{.message = msg::own_alternative, .arguments = {.text = alternative}}};
    const DataRecord& other = room_data_of(data, alternative);
    const char here = data.entity_record(head, room_data::code).character(room_data::travel_symbol);
    const char there = other.character(room_data::travel_symbol);
    // No remark when the alternative has no room data, when both rooms share a symbol, or when
    // either symbol is a central one. 'A' and '9' pass, 'A' and 'B' are reported.
    if (!other.is(room_data::code) || here == there ||
        central_travel_symbols.find_first_of(std::string{here, there}) != std::string_view::npos)
        return {};
    return {{.message = msg::alternative_elsewhere, .arguments = {.text = alternative}}};
}

}  // namespace kadro::records
