// Gives the placed periods of a lesson the rooms that the data file names.
#pragma once

namespace kadro::engine {

struct LessonRecord;
struct Model;

/// A lesson that has one of those rooms already loses it, and keeps its classes and teachers.
void lesson_placements_read(Model& model, LessonRecord& lesson);

}  // namespace kadro::engine
