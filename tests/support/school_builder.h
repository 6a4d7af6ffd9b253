// Writes a small school as the records of a data file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data_format/data_record.h"
#include "data_format/header_records.h"

namespace kadro {

struct WeekShape {
    int days = 5;
    int morning_periods = 5;
    int afternoon_periods = 0;
};

/// One line of a coupling.
struct LessonLine {
    std::string_view school_class{};
    std::string_view teacher{};
    std::string_view subject{};
    std::string_view room{};
};

/// Calls chain; those under "the entity added last" refine what the call before them added.
///
///     SchoolBuilder school({.days = 5, .morning_periods = 4});
///     school.teacher("ANA").request(-3, 1, 1, 4);
///     school.lesson(1, 2, {"5A", "ANA", "MAT", "S1"}).placed(2, 1).placed(3, 1);
///
/// Elements that a lesson names are added unless they are there already. Every weight digit is 2,
/// the intensity is 3, and the school year runs from Monday 7 September 2026 to 25 June 2027. Texts
/// are UTF-8.
class SchoolBuilder {
public:
    explicit SchoolBuilder(WeekShape week = {});

    /// Sets a field of a header record.
    SchoolBuilder& header(std::string_view code, Field field, std::string_view text);
    SchoolBuilder& start_letter(StartLetter letter);
    /// Makes the weeks alternate between that many types.
    SchoolBuilder& week_types(int count);

    // Each adds an entity, or returns to the one with that key.
    SchoolBuilder& school_class(std::string_view key);
    SchoolBuilder& teacher(std::string_view key);
    SchoolBuilder& room(std::string_view key, std::string_view alternative = {});
    SchoolBuilder& subject(std::string_view key);
    SchoolBuilder& zone(std::string_view key) { return element('H', key); }
    /// `weeks` has an 'X' for each week type in which its lessons take place: " X" is type B.
    SchoolBuilder& lesson_group(std::string_view key, std::string_view weeks = {});
    SchoolBuilder& lesson(int number, int periods, const LessonLine& line);

    // The entity added last.
    /// Sets a field of its last record with that code, which is added when it has none.
    SchoolBuilder& with(std::string_view code, Field field, std::string_view text);
    SchoolBuilder& options(std::string_view letters);
    /// Appends a record as it stands.
    SchoolBuilder& record(std::string_view line);
    /// A weight from -3 to +3 for a period, or a range of periods, of a day (1 = Monday; 0 = every
    /// day).
    SchoolBuilder& request(int weight, int day, int first_period, int last_period = 0);
    /// A weight for part 'V', 'N' or 'T' of a day; with day 0, for `count` such parts (also 'H') on
    /// any days.
    SchoolBuilder& day_request(int weight, int day, char part, int count = 0);

    // The lesson added last.
    SchoolBuilder& coupled(const LessonLine& line);
    SchoolBuilder& doubles(int minimum, int maximum);
    SchoolBuilder& block(int periods);
    SchoolBuilder& in_group(std::string_view key);
    /// Stores a position, in the rooms of its lines unless `room` names another for the first of
    /// them.
    SchoolBuilder& placed(int day, int period, char mark = ' ', std::string_view room = {});

    /// The file, in the order of a validated one and with as many placement records as the lessons
    /// need.
    std::vector<DataRecord> records() const;
    /// The same as the bytes of a data file.
    std::string file_bytes() const;

private:
    struct Position {
        int day;
        int period;
        char mark;
        std::string room;
    };
    struct Entity {
        std::vector<DataRecord> records;
        std::vector<Position> positions;
    };

    SchoolBuilder& element(char letter, std::string_view key);
    void name_elements(const LessonLine& line);
    Entity& current() { return entities_[current_]; }
    static void placements_append(const Entity& lesson, std::vector<DataRecord>& file);

    std::vector<DataRecord> header_;
    std::vector<Entity> entities_;
    std::size_t current_ = 0;
};

}  // namespace kadro
