// Whatever a school asks for, and whether or not it can be had, the timetable must be sound.
#include <gmock/gmock.h>

#include <random>

#include "data_format/lesson.h"
#include "engine/grid/recount.h"
#include "support/headless_optimiser.h"
#include "support/school_builder.h"

namespace kadro::engine {
namespace {

// Builds one school from a seed, so a seed that fails can be run again. Elements are added first
// and lessons after them, since lessons refer to the classes, teachers, subjects and rooms 1 to 4.
class RandomSchool {
public:
    explicit RandomSchool(unsigned seed)
        : random_(seed), afternoon_(from(0, 1) * 3),
          school_({.days = days, .morning_periods = 4, .afternoon_periods = afternoon_}) {
        // Picking from a string gives each of its characters the same chance, so a repeated letter
        // or blank is a weight. In "   1A" three picks in five set nothing.
        school_.header("B5", optimisation_settings::intensity, pick("0359"));
        school_.week_types(2).lesson_group("A", "X").lesson_group("B", " X");
        for (const char name : std::string_view("1234")) {
            attendee_fill(school_.school_class({&name, 1}), "   HMFP");
            // Class groups, with digits or a letter, appear when the seed divides by 3; other
            // schools have none.
            school_.with("K1", {.column = 18}, pick(seed % 3 == 0 ? " 1122AA" : " "));
            attendee_fill(school_.teacher({&name, 1}), "  HMABCD");
            school_.subject({&name, 1}).options(pick("   HRFGD2E"));
            school_.room({&name, 1}, pick("  1234")).with("R1", {.column = 9}, pick("   1A"));
            school_.with("R1", {.column = 10}, pick("0144"));
        }
        // Numbers run downwards, so the highest lesson number is added first. Even seeds also get
        // lessons of alternate weeks and dated ones.
        for (int number = from(8, 22); number > 0; --number)
            lesson_add(number, seed % 2 == 0);
    }

    std::vector<DataRecord> records() const { return school_.records(); }

private:
    static constexpr int days = 4;

    // Both ends are included: from(8, 22) is 8 plus a remainder of 0 to 14. The last value must
    // not be below the first, or the divisor could become 0.
    int from(int first, int last) {
        return first + static_cast<int>(random_() % static_cast<unsigned>(last - first + 1));
    }
    bool one_in(int cases) { return from(1, cases) == 1; }
    // Returns a view into the given letters, which must not be empty and must outlive the result.
    // The callers pass literals.
    std::string_view pick(std::string_view letters) {
        return letters.substr(random_() % letters.size(), 1);
    }
    LessonLine line() { return {pick("12341234 "), pick("1234"), pick("1234"), pick("    1234")}; }

    // Goes to the element or lesson added last, so call it before adding another. Weight 0, one
    // draw in six, means no request.
    void request_add() {
        // Weight and day are drawn in statements of their own, because the order in which function
        // arguments are evaluated is not fixed.
        const int weight = from(-3, 2);
        const int day = from(1, days);
        if (weight != 0)
            school_.request(weight, day, from(1, 4 + afternoon_));
    }

    void attendee_fill(SchoolBuilder& element, std::string_view options) {
        element.options(pick(options));
        request_add();
        const int weight = from(-3, -1);
        const int day = from(1, days);
        if (one_in(4))
            element.day_request(weight, day, pick("TVN").front());
        // Day 0 names no particular weekday, unlike the request above, which draws one from 1 to
        // 4.
        if (one_in(3))
            element.day_request(weight, 0, pick("TVNH").front(), 1);
    }

    void lesson_add(int number, bool alternating) {
        const int periods = from(1, 4);
        school_.lesson(number, periods, line()).options(pick("     CDEKV2159"));
        school_.with("U0", lesson_head::class_succession, pick("    1A"));
        if (one_in(4))
            school_.coupled(line());
        // A block needs three periods and a double two. A lesson of three or more that draws no
        // block can still draw a double, but never gets both.
        if (periods >= 3 && one_in(5))
            school_.block(3);
        else if (periods >= 2 && one_in(3))
            school_.doubles(1, 1);
        if (alternating && one_in(3))
            school_.in_group(pick("AB"));
        if (alternating && one_in(4))
            school_.with("U4", one_in(2) ? lesson_dates::valid_from : lesson_dates::valid_until,
                         one_in(2) ? "1116" : "0215");
        if (one_in(5))
            request_add();
    }

    // The order matters: the afternoon is drawn from the generator, and the school is built with
    // that afternoon.
    std::mt19937 random_;
    int afternoon_;
    SchoolBuilder school_;
};

template <class Ids>
bool meet(const Ids& some, const Ids& others) {
    // Compares each with each, so neither list has to be sorted. An empty list meets nothing.
    return std::find_first_of(some.begin(), some.end(), others.begin(), others.end()) != some.end();
}

/// They need the same people, or classes that a digit group keeps apart, in some week.
bool exclude_each_other(const Model& model, const LessonRecord& a, const LessonRecord& b) {
    // Rooms are left out: two lessons in one room do not count as a broken rule here.
    bool rivals = meet(a.classes, b.classes) || meet(a.teachers, b.teachers);
    // Lessons of one class each are also rivals when the classes share a class group but have
    // different codes, such as 1 and 2. Equal codes may meet.
    for (const ClassId first : a.classes)
        for (const ClassId second : b.classes)
            rivals = rivals || (is_digit_group(model[first].group_code) &&
                                model[first].class_group == model[second].class_group &&
                                model[first].group_code != model[second].group_code &&
                                a.classes.size() == 1 && b.classes.size() == 1);
    // Rivals may still share a period if they have no week in common.
    return rivals && day_sets_compare(model.descriptor(a).weeks.bits,
                                      model.descriptor(b).weeks.bits) != DaySetOverlap::none;
}

/// Judges by the lessons' positions alone, which hold for all weeks, and not by the grids.
std::vector<std::string> broken_rules(const Model& model) {
    std::vector<std::string> found;
    for (const LessonRecord& lesson : model.lessons)
        for (const PositionEntry& position : lesson.placed()) {
            const std::string where =
                std::to_string(lesson.number) + " at " + std::to_string(position.period);
            // Generic, because class and teacher ids have different types but are looked up in the
            // model the same way.
            const auto away = [&](auto id) {
                return (model[id].request_at(position.period) & request::forbidden) != 0;
            };
            if (std::any_of(lesson.classes.begin(), lesson.classes.end(), away) ||
                std::any_of(lesson.teachers.begin(), lesson.teachers.end(), away))
                found.push_back(where + " is forbidden");
            for (const LessonRecord& other : model.lessons)
                if (other.id < lesson.id && other.position_at(position.period) &&
                    exclude_each_other(model, lesson, other))
                    found.push_back(where + " meets " + std::to_string(other.number));
        }
    return found;
}

// Open periods are no failure here, since a random school may ask for the impossible. Thirty seeds
// give 15 schools with alternate weeks and 10 with class groups.
TEST(Optimiser, LeavesEveryRandomSchoolSound) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        HeadlessOptimiser module(RandomSchool(seed).records());
        Model& model = module.load("ZODAT.ZOK", StartLetter::optimise);
        module.optimiser().run_parameters_load(model);
        module.optimiser().timetable_prepare(model);
        EXPECT_THAT(grids_recount(model), testing::IsEmpty()) << "seed " << seed;
        EXPECT_THAT(broken_rules(model), testing::IsEmpty()) << "seed " << seed;

        // A collision would be taken back when the run file is loaded.
        ASSERT_EQ(module.optimiser().run_series_step(model), SeriesStep::load_best);
        // Taken before the run file is loaded, so the comparison does not depend on what loading
        // does to the model that this reference names.
        const std::uint64_t signature = timetable_signature(model);
        EXPECT_EQ(timetable_signature(module.load("ZODAT0.ZOK", StartLetter::view)), signature)
            << "seed " << seed;
    }
}

}  // namespace
}  // namespace kadro::engine
