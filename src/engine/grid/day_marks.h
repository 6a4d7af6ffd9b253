// The marks in the cells of a class or teacher that say what a lesson there would do to the day.
#pragma once

#include "engine/model/model.h"

namespace kadro::engine {

/// Recomputes the marks and the busy counts of the day in which `period` lies.
void class_day_marks_update(Model& model, ClassRecord& school_class, PeriodIndex period);

/// Whether `period` lies strictly between the first and the last lesson of its part of the class's
/// day, whatever its neighbours hold. The edge mark, which the costs read, leaves out a period
/// between two free ones; the diagnoses ask this instead.
bool class_period_inside_day(const Model& model, const ClassRecord& school_class,
                             PeriodIndex period);

/// The same for a teacher, and the teacher's figures for the whole week.
void teacher_day_marks_update(Model& model, TeacherRecord& teacher, PeriodIndex period);

/// Either, for code that treats classes and teachers alike.
inline void day_marks_update(Model& model, ClassRecord& school_class, PeriodIndex period) {
    class_day_marks_update(model, school_class, period);
}
inline void day_marks_update(Model& model, TeacherRecord& teacher, PeriodIndex period) {
    teacher_day_marks_update(model, teacher, period);
}

}  // namespace kadro::engine
