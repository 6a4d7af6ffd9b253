// The diagnoses of the timetables of classes.
#include "data_format/text.h"
#include "engine/diagnosis/attendee_rules.h"
#include "engine/diagnosis/rules.h"
#include "engine/grid/day_marks.h"
#include "engine/grid/grids.h"

namespace kadro::engine {
namespace {

/// Between the first and the last lesson of the class's day, or of its half-day.
bool inside_day(const Spot& spot, PeriodIndex period) {
    return class_period_inside_day(spot.model, spot.model[spot.ref.as<ClassId>()], period);
}

// An empty cell before the first lesson of the day or after the last is free time, not a gap,
// hence the test with `inside_day`. `period_counts` drops the periods that the pupils spend with
// another class of the group.
bool gap(const Spot& spot) {
    return spot.cell.empty() && inside_day(spot, spot.period.index) &&
           !spot.element.has(ElementFlag::class_option_p) && period_counts(spot);
}

/// Adjoining periods of one lesson are judged together, at the last of them.
bool marginal_lesson_inside(const Spot& spot) {
    // When the next period holds the same lesson, the answer is left to that later spot, so a
    // double lesson is reported once and not twice.
    if (spot.cell.empty() || spot.lesson_at(spot.period.next) == spot.cell.lesson ||
        !spot.lesson().has_any({LessonFlag::marginal_subject, LessonFlag::optional_subject}))
        return false;
    // Walks back over the adjoining periods of the lesson. One of them at the margin is enough to
    // acquit the whole: on a day of periods 1 to 6, a double lesson in 1 and 2 is judged at 2,
    // which lies inside, but then 1 does not, and nothing is reported. In 2 and 3 both lie inside,
    // and it is.
    for (PeriodIndex period = spot.period.index; spot.lesson_at(period) == spot.cell.lesson;
         period = spot.model.periods[period].previous)
        if (!inside_day(spot, period))
            return false;
    return true;
}

// The counterpart of `marginal_lesson_inside`, but judged for each period by itself: a double
// lesson that touches the margin with one period is reported for that period alone.
bool inner_lesson_at_margin(const Spot& spot) {
    return !spot.cell.empty() && spot.lesson().has(LessonFlag::not_at_margin) &&
           !inside_day(spot, spot.period.index);
}

// The limit is not counted here but read from the flag of the cell. The test of the lesson keeps
// out other subjects that lie in a flagged cell.
bool too_many_main_subjects(const Spot& spot) {
    return !spot.cell.empty() && spot.cell.has(CellFlag::main_subject_limit) &&
           spot.lesson().has(LessonFlag::main_subject);
}

/// Equal digits and different week letters may share a class.
bool symbols_clash(char first, char second) {
    const auto is_week_letter = [](char symbol) { return symbol >= 'A' && symbol <= 'H'; };
    // Zero stands for a lesson without a symbol. It gives no leave to share the class, so it
    // clashes even with another zero.
    if (first == 0 || second == 0)
        return true;
    // Of digits only the same one agrees: 1 with 1 is fine, while 1 with 2 and 1 with A clash.
    if (is_digit(first))
        return second != first;
    // Week letters work the other way round: A with B is fine, A with A clashes, and so does A
    // with 1.
    return is_week_letter(first) && (second == first || !is_week_letter(second));
}

bool collision(const Spot& spot) {
    // The flag is tested first because the lessons of the cell have to be collected into a new
    // vector, which is needless for a cell with a single lesson.
    if (!spot.cell.has(CellFlag::several))
        return false;
    const std::vector<CellLesson> lessons =
        cell_lessons_collect(spot.model, spot.ref, spot.period.index);
    const auto symbol = [&](std::size_t index) {
        return spot.model.descriptor(spot.model[lessons[index].lesson]).collision_symbol;
    };
    // Starts at 1 so that there is a predecessor to compare with; a list of fewer than two lessons
    // yields no collision.
    for (std::size_t index = 1; index < lessons.size(); ++index)
        if (symbols_clash(symbol(index - 1), symbol(index)))
            return true;
    return false;
}

bool any_inner_subject(const Model& model) {
    return any_subject_with(model, ElementFlag::not_at_margin);
}

bool any_main_subject(const Model& model) {
    return any_subject_with(model, ElementFlag::main_subject);
}

// Binds a rule for single cells to the table of classes. A rule whose finding concerns the day as
// a whole passes `Detail::day` in place of the default.
template <bool (*faulty)(const Spot&), Detail detail = Detail::period>
constexpr auto cells = cells_find<&Model::classes, faulty, detail>;
template <bool (*faulty)(const Attendee&, const DayBlock&)>
constexpr auto days = attendee_days_find<&Model::classes, faulty>;

namespace format = item_format;
namespace weight = weight_field;

/// The four weights of optional and marginal subjects stand side by side.
constexpr WeightField margin_weights{weight::optional_subjects_last.position,
                                     {weight::optional_subjects_last.field.column, 4}};

constexpr Diagnosis class_table[] = {
    {1154, 9339, format::class_day, cells<lunch_too_short, Detail::day>, weight::class_lunch_break,
     any_afternoon},
    {1156, 9335, format::class_day, cells<lunch_too_long, Detail::day>, weight::class_lunch_break,
     any_afternoon},
    {1158, 9336, format::class_period, cells<gap>, weight::class_gaps},
    {1160, 9338, format::class_period, cells<wanted_period_empty>, weight::class_requests},
    {1162, 9341, format::class_day, days<day_too_short>, weight::class_periods_per_day},
    {1164, 9342, format::class_day, days<day_too_long>, weight::class_periods_per_day},
    {1166, 9340, format::class_period, cells<marginal_lesson_inside>, margin_weights},
    {1167, 9391, format::class_period, cells<inner_lesson_at_margin>,
     weight::not_in_marginal_period, any_inner_subject},
    {1168, 9334, format::class_period, cells<succession_broken>, weight::class_subject_succession,
     any_succession},
    {1170, 9343, format::class_day, cells<too_many_main_subjects, Detail::day>,
     weight::main_subjects_per_day, any_main_subject},
    {1172, 9337, format::class_period, cells<no_time_to_travel>, weight::outlying_rooms,
     any_outlying_room},
    {1173, 9390, format::collision, cells<collision>},
};

}  // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const Diagnosis> class_diagnoses() {
    return class_table;
}

}  // namespace kadro::engine
