// The diagnoses of the timetables of teachers, and of their requests for free days.
#include <algorithm>

#include "engine/diagnosis/attendee_rules.h"
#include "engine/diagnosis/rules.h"

namespace kadro::engine {
namespace {

/// The rule that lists each teacher of whose week `fault` has something to say.
template <std::string (*fault)(const Model&, const TeacherRecord&)>
void weeks(Findings& findings) {
    // An empty string from `fault` means that there is nothing to report, so a teacher within the
    // limits leaves no finding. Otherwise the figures follow the key in brackets: key "Abc" with
    // figures "2+1" reads "Abc(2+1)".
    diagnosed_visit(findings.model.teachers, [&](const TeacherRecord& teacher) {
        if (const std::string figures = fault(findings.model, teacher); !figures.empty())
            findings.add({.text = teacher.key + '(' + figures + ')', .element = teacher.id});
    });
}

/// "2+1" for three where two are allowed.
std::string deviation_text(int limit, int count) {
    // Only the plus is added by hand, for a negative difference brings its own minus: limit 3 and
    // count 1 give "3-2". The count must differ from the limit, since an equal pair would run
    // together, 3 and 3 as "30"; the callers test for that first.
    return std::to_string(limit) + (count > limit ? "+" : "") + std::to_string(count - limit);
}

// The deviation is negative here: a minimum of 2 and no gaps at all give "2-2".
std::string too_few_gaps(const Model&, const TeacherRecord& teacher) {
    return teacher.gaps < teacher.min_gaps ? deviation_text(teacher.min_gaps, teacher.gaps) : "";
}

// A maximum of 0 gets the bare count, so three gaps read "3" and not "0+3". With a maximum of 2
// the same three read "2+1".
std::string too_many_gaps(const Model&, const TeacherRecord& teacher) {
    if (teacher.gaps <= teacher.max_gaps)
        return {};
    return teacher.max_gaps == 0 ? std::to_string(teacher.gaps)
                                 : deviation_text(teacher.max_gaps, teacher.gaps);
}

// One limit from the settings holds for every teacher, unlike the gaps, whose bounds stand in each
// teacher's own record.
std::string too_many_late_mornings(const Model& model, const TeacherRecord& teacher) {
    const int limit = model.settings.last_morning_period_limit;
    return teacher.last_morning_lessons > limit
               ? deviation_text(limit, teacher.last_morning_lessons)
               : "";
}

// One neighbour without a lesson is enough, so a lone empty period between two lessons does not
// count. With lessons in periods 1 and 4, both 2 and 3 pass the neighbour test: 2 because 3 is
// empty, 3 because 2 is.
bool double_gap(const Spot& spot) {
    return spot.cell.empty() && spot.cell.edge_length() == 0 &&
           (!spot.lesson_at(spot.period.previous) || !spot.lesson_at(spot.period.next));
}

// Any run code but 0 counts, whatever its value; how long a run may be is not decided here.
bool run_too_long(const Spot& spot) {
    return !spot.cell.empty() && spot.cell.run_code() != 0;
}

// The period is the only lesson in its half of the day. Five lessons in the morning and one in the
// afternoon make the afternoon one isolated, although the day is full. The reference is read as a
// teacher's, so this must not be used for classes or rooms.
bool isolated_period(const Spot& spot) {
    const DayBlock& day = spot.model[spot.ref.as<TeacherId>()].day_of(spot.period);
    return !spot.cell.empty() && day.half_count(spot.period.morning) == 1;
}

// Reads a mark that must already be in the cell; no times are compared here.
bool rest_too_short(const Spot& spot) {
    return !spot.cell.empty() && spot.cell.has(CellFlag::rest_too_short);
}

/// A day, a morning or an afternoon: what was asked for it, and how many lessons it has.
struct PartUse {
    // A set of bits, of which several may be set at once; the tests below mask it and compare with
    // 0.
    Request wish;
    int lessons;
};
using Part = PartUse (*)(const DayBlock&);

PartUse whole_day(const DayBlock& day) {
    return {day.whole_day, day.lesson_count()};
}

PartUse morning(const DayBlock& day) {
    return {day.morning, day.morning_count()};
}

PartUse afternoon(const DayBlock& day) {
    return {day.afternoon, day.afternoon_count()};
}

/// The teacher asked for this part to be free, and was given the same part of another day.
template <Part part>
bool free_time_moved(const Attendee& teacher, const DayBlock& day) {
    // Another day stands in when its wish is unwanted but not negative and the part has no
    // lessons. The day under test can never stand in for itself, since it must have both a
    // negative wish and lessons.
    const auto is_substitute = [](const DayBlock& other) {
        const auto [wish, lessons] = part(other);
        return (wish & request::any_unwanted) != 0 && (wish & request::negative) == 0 &&
               lessons == 0;
    };
    const auto [wish, lessons] = part(day);
    return (wish & request::negative) != 0 && lessons > 0 &&
           std::ranges::any_of(teacher.days, is_substitute);
}

// Looks at the one day alone: lessons in a part with any wish against them are enough, whether or
// not another day was left free.
template <Part part>
bool free_time_denied(const Attendee&, const DayBlock& day) {
    const auto [wish, lessons] = part(day);
    return (wish & request::any_against) != 0 && lessons > 0;
}

// Each half is compared only with the same half of the other days, so a free afternoon on Tuesday
// does not make up for a lost morning on Monday. A day on which both halves moved still gives a
// single true.
bool half_day_moved(const Attendee& teacher, const DayBlock& day) {
    return free_time_moved<morning>(teacher, day) || free_time_moved<afternoon>(teacher, day);
}

bool half_day_denied(const Attendee& teacher, const DayBlock& day) {
    return free_time_denied<morning>(teacher, day) || free_time_denied<afternoon>(teacher, day);
}

// Asks the record and not the setting, because the setting is read as a plain int, which cannot
// tell a blank field from a limit that was entered.
bool any_late_morning_limit(const Model& model) {
    const WeightField& limit = weight_field::last_morning_period_limit;
    return !model.store.header(limit.position).is_blank(limit.field);
}

bool any_rest(const Model& model) {
    return model.any_teacher_rest;
}

// A fault is a template argument, so each instance is a constant that the table can hold without
// any state. Rows that pass no detail work by the period.
template <bool (*faulty)(const Spot&), Detail detail = Detail::period>
constexpr auto cells = cells_find<&Model::teachers, faulty, detail>;
template <bool (*faulty)(const Attendee&, const DayBlock&)>
constexpr auto days = attendee_days_find<&Model::teachers, faulty>;

namespace format = item_format;
namespace weight = weight_field;

// Each row joins an item format, the function that finds the faults and the weight field it
// belongs to; some add a last entry, a condition on the model such as `any_rest`. A new fault
// function must match the finder that wraps it: `weeks` takes a teacher and returns text, `cells`
// takes a spot, `days` takes an attendee and a day.
constexpr Diagnosis teacher_table[] = {
    {1304, 9349, format::too_few_gaps, weeks<too_few_gaps>, weight::teacher_gaps},
    {1306, 9348, format::too_many_gaps, weeks<too_many_gaps>, weight::teacher_gaps},
    {1308, 9388, format::teacher_day, cells<double_gap, Detail::day>, weight::teacher_double_gaps},
    {1310, 9339, format::teacher_day, cells<lunch_too_short, Detail::day>,
     weight::teacher_lunch_break, any_afternoon},
    {1312, 9335, format::teacher_day, cells<lunch_too_long, Detail::day>,
     weight::teacher_lunch_break, any_afternoon},

    {1414, 9341, format::teacher_day, days<day_too_short>, weight::teacher_periods_per_day},
    {1416, 9342, format::teacher_day, days<day_too_long>, weight::teacher_periods_per_day},
    {1418, 9337, format::teacher_period, cells<no_time_to_travel>, weight::outlying_rooms,
     any_outlying_room},
    {1420, 9334, format::teacher_period, cells<succession_broken>,
     weight::teacher_subject_succession, any_succession},
    {1422, 9338, format::teacher_period, cells<wanted_period_empty>, weight::teacher_requests},
    {1424, 9385, format::teacher_day, cells<run_too_long, Detail::day>,
     weight::teacher_consecutive_periods},
    {1426, 9386, format::teacher_day, cells<isolated_period>, weight::teacher_isolated_periods},
    {1428, 9309, format::teacher_excess, weeks<too_many_late_mornings>, weight::last_morning_period,
     any_late_morning_limit},
    {1430, 9311, format::teacher_period, cells<rest_too_short>, weight::teacher_free_margins,
     any_rest},

    {1254, 9344, format::teacher_day, days<free_time_moved<whole_day>>, weight::teacher_requests},
    {1256, 9345, format::teacher_day, days<free_time_denied<whole_day>>, weight::teacher_requests},
    {1258, 9346, format::teacher_day, days<half_day_moved>, weight::teacher_requests},
    {1260, 9347, format::teacher_day, days<half_day_denied>, weight::teacher_requests},
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const Diagnosis> teacher_diagnoses() {
    return teacher_table;
}

}  // namespace kadro::engine
