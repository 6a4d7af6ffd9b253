/*
 * Gives each taught pair of class and subject one item that its lessons share. Every lesson is
 * matched against the pairs on its own lines, entered in the item of each pair and given the
 * item's id in return. The lessons must already have their classes and subjects.
 */
#include "engine/load/item_links.h"

#include <map>
#include <set>
#include <utility>

#include "data_format/lesson.h"
#include "engine/load/messages.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

using ClassAndSubject = std::pair<ClassId, SubjectId>;

/// The classes and subjects that stand together on a line of the lesson.
std::set<ClassAndSubject> pairs_of(const Model& model, const LessonRecord& lesson) {
    // A set, so a pair that several lines repeat enters the lesson into its item once.
    std::set<ClassAndSubject> pairs;
    for (const DataRecord& line : model.store.group(lesson.record)) {
        if (!line.is(lesson_line::code))
            continue;
        const auto school_class =
            element_search(model, ElementKind::school_class, line.text(lesson_line::school_class));
        const auto subject =
            element_search(model, ElementKind::subject, line.text(lesson_line::subject));
        pairs.emplace(school_class.element.as<ClassId>(), subject.element.as<SubjectId>());
    }
    return pairs;
}

void once_a_day_check(Model& model, const ClassSubjectItem& item, const LessonRecord& lesson) {
    const bool exempt = lesson.has_any({LessonFlag::many_doubles, LessonFlag::twice_a_day}) ||
                        model[item.subject].has(ElementFlag::twice_a_day) || model.weeks.varies();
    // In a week of five days, an item with `days` at 6 brings the warning and one with 5 does not.
    if (!exempt && item.days > model.periods.days_per_week)
        model.warn(
            msg::once_a_day_impossible,
            {.lesson = lesson.id, .school_class = item.school_class, .subject = item.subject});
}

}  // namespace

void model_links_complete(Model& model) {
    std::map<ClassAndSubject, ClassSubjectItemId> known;
    const auto item_of = [&](ClassId school_class, SubjectId subject) -> ClassSubjectItem& {
        // A new pair gets an empty id here, which the test below takes as the sign to add an item.
        // The reference stays valid because a `std::map` does not move its entries.
        ClassSubjectItemId& id = known[{school_class, subject}];
        if (!id) {
            ClassSubjectItem& item = model.items.add();
            item.school_class = school_class;
            item.subject = subject;
            id = item.id;
        }
        return model[id];
    };

    for (LessonRecord& lesson : model.lessons) {
        const std::set<ClassAndSubject> pairs = pairs_of(model, lesson);
        for (const ClassId school_class : lesson.classes) {
            for (const SubjectId subject : lesson.subjects) {
                // The lists alone would combine too much. With the lines A and X, then B and Y,
                // the loops try four pairs, and only A with X and B with Y pass.
                if (!pairs.contains({school_class, subject}))
                    continue;
                ClassSubjectItem& item = item_of(school_class, subject);
                class_subject_item_add_lesson(model, item, lesson);
                // Tested after the lesson has been added, so that the flag is read from the
                // updated item.
                if (item.has(ItemFlag::spans_breaks))
                    lesson.set(LessonFlag::spans_breaks);
                lesson.items.push_back(item.id);
                // Needs the item with this lesson already counted in.
                once_a_day_check(model, item, lesson);
            }
        }
    }
}

}  // namespace kadro::engine
