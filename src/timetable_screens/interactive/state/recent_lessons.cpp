/*
 * Keeps a short list of lessons without duplicates, newest first.
 */
#include "timetable_screens/interactive/state/recent_lessons.h"

#include <algorithm>

namespace kadro::timetable_screens {

void RecentLessons::recent_lesson_add(engine::LessonId lesson) {
    // Dropped first, so that a lesson already listed moves up without pushing the oldest out.
    recent_lesson_drop(lesson);
    lessons_.insert(lessons_.begin(), lesson);
    if (lessons_.size() > capacity)
        lessons_.pop_back();
}

void RecentLessons::append(engine::LessonId lesson) {
    if (lessons_.size() < capacity && std::ranges::find(lessons_, lesson) == lessons_.end())
        lessons_.push_back(lesson);
}

void RecentLessons::recent_lesson_drop(engine::LessonId lesson) {
    std::erase(lessons_, lesson);
}

}  // namespace kadro::timetable_screens
