// Forms the class groups, and books each placement in them.
#pragma once

#include <array>
#include <bitset>

#include "engine/model/model.h"

namespace kadro::engine {

/// Gives each class with a group code its `ClassGroupItem`. Needs the classes' total periods.
void class_groups_build(Model& model);

/// Books the classes of one lesson at one period, so that each digit of a group counts once.
class ClassGroupCheck {
public:
    ClassGroupCheck(Model& model, LessonId lesson, PeriodIndex period, bool fixed)
        : model_(model), lesson_(lesson), period_(period), fixed_(fixed) {}

    /// Warns when the period belongs to another digit of the class's group.
    void book(const ClassRecord& school_class);

private:
    static constexpr std::size_t max_touched_groups = 10;

    struct Touched {
        ClassGroupId group;
        std::bitset<group_digit_count> digits;  ///< those counted so far
    };

    void digit_book(ClassGroupItem& group, int digit);
    /// The group's entry, made when it has none; null when the list is full.
    Touched* touched_enter(ClassGroupId group);

    Model& model_;
    LessonId lesson_;
    PeriodIndex period_;
    bool fixed_;
    /// The groups of the lesson's classes, as many as there is room for.
    std::array<Touched, max_touched_groups> touched_{};
};

}  // namespace kadro::engine
