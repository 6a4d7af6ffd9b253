// The marks in the cells of a class or teacher that say what a lesson there would do to the day.
#pragma once

#include "engine/model/model.h"

namespace kadro::engine {

/// Recomputes the marks and the busy counts of the day in which `period` lies.
void class_day_marks_update(Model& model, ClassRecord& school_class, PeriodIndex period);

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
