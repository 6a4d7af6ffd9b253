// Finds the teachers who could take over a line of a lesson, and hands it to one of them.
#pragma once

#include <vector>

#include "engine/model/model.h"

namespace kadro::engine {

/// The lesson's first line that names the teacher, or `no_record`.
RecordIndex teacher_line_find(const Model& model, const LessonRecord& lesson, TeacherId teacher);

/// The lesson's line number `number`, from 1, of those whose teacher is still to be named.
RecordIndex unnamed_line_find(const Model& model, const LessonRecord& lesson, int number);

/// The reverse: which of those `line` is.
int unnamed_line_number(const Model& model, const LessonRecord& lesson, RecordIndex line);

/// None when the line names no subject of the table.
SubjectId line_subject(const Model& model, RecordIndex line);

/// Teachers who are free at every period at which the lesson stands.
struct TeacherCandidates {
    /// Those qualified for the subject or its group, then those who teach it somewhere.
    std::vector<TeacherId> preferred;
    std::vector<TeacherId> others;
};

TeacherCandidates teacher_candidates_find(Model& model, const LessonRecord& lesson,
                                          SubjectId subject);

/// Writes one of the candidates into the line, or "?" for none. The old teacher stays with the
/// lesson if another line names them too.
void line_teacher_change(Model& model, LessonRecord& lesson, RecordIndex line, TeacherId teacher);

}  // namespace kadro::engine
