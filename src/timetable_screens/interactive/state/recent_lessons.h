// The lessons that were lately taken out of the timetable, or listed as still to be placed.
#pragma once

#include "engine/model/ids.h"

#include <span>
#include <vector>

namespace kadro::timetable_screens {

class RecentLessons {
public:
    static constexpr std::size_t capacity = 20;

    /// The most recent first.
    std::span<const engine::LessonId> lessons() const { return lessons_; }

    /// Moves the lesson to the front; the oldest may fall out.
    void recent_lesson_add(engine::LessonId lesson);
    /// At the end, unless it is listed or the list is full.
    void append(engine::LessonId lesson);
    /// For a lesson that has no period left to place.
    void recent_lesson_drop(engine::LessonId lesson);

private:
    std::vector<engine::LessonId> lessons_;
};

}  // namespace kadro::timetable_screens
