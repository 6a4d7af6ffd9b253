/*
 * Translates a request's ranges into lesson flags once, so that the passes can test a lesson's
 * scope without searching its classes again.
 */
#include "engine/optimiser/optimisation_request.h"

#include <algorithm>

#include "engine/optimiser/run.h"

namespace kadro::engine {
namespace {

template <class TypedId>
bool any_in(const std::vector<TypedId>& ids, IdRange<TypedId> range) {
    return std::any_of(ids.begin(), ids.end(), [range](TypedId id) { return range.contains(id); });
}

}  // namespace

int request_lessons_mark(Model& model, const OptimisationRequest& request) {
    int unplaced = 0;
    for (LessonRecord& lesson : model.lessons) {
        // A lesson of 3 open periods for 2 classes adds 6; one without classes adds nothing.
        unplaced += lesson.periods_to_place * static_cast<int>(lesson.classes.size());
        lesson.set(LessonFlag::class_in_range, any_in(lesson.classes, request.classes));
        lesson.set(LessonFlag::subject_in_range, any_in(lesson.subjects, request.subjects));
        lesson.set(LessonFlag::class_in_exchange_range,
                   any_in(lesson.classes, request.exchange_classes));
    }
    return unplaced;
}

bool Run::in_scope(const LessonRecord& lesson) const {
    if (!request)
        return true;
    // request_lessons_mark sets this flag only where a class matched, so past this point there is
    // a first and a last class to read.
    if (!lesson.has(LessonFlag::class_in_exchange_range))
        return false;
    return other_classes_may_change() ||
           (request->exchange_classes.contains(lesson.classes.front()) &&
            request->exchange_classes.contains(lesson.classes.back()));
}

}  // namespace kadro::engine
