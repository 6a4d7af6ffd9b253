// Completes the lessons with what depends on the run and on their neighbours in the list.
#pragma once

namespace kadro::engine {

struct LessonRecord;
struct Model;

/// Settles the options that exclude one another or serve one optimisation only, and joins the
/// compulsory successions. An error in those is shown, stops the run and counts as an error in the
/// master data.
void lessons_finish(Model& model);

/// Shows what is wrong with the compulsory succession at `lesson`, and stops the run.
void sequence_error_report(Model& model, const LessonRecord& lesson, int message);

}  // namespace kadro::engine
