// The optimisation trace: record B9 asks why a lesson was placed where it was.
#pragma once

#include <string_view>

#include "data_format/header_records.h"
#include "engine/cost/evaluation.h"
#include "engine/model/engine_host.h"

namespace kadro::engine {

namespace trace_msg {
inline constexpr int evaluation_begins = 8915;
inline constexpr int after_step = 8916;
inline constexpr int after_subject = 8917;
inline constexpr int after_class = 8918;
inline constexpr int after_teacher = 8919;
inline constexpr int after_rooms = 8920;
}  // namespace trace_msg

/// Whether a column of record B9 holds `letter`.
bool trace_has(const Model& model, Field field, char letter);
bool trace_has(const Model& model, trace_settings::Switch on);
/// Whether it holds a character from `first` to `last`.
bool trace_within(const Model& model, Field field, char first, char last = '~');

/// The lesson whose costs are printed, or none.
LessonId trace_lesson(const Model& model);
/// The running evaluation number is the one that the trace settings name.
bool trace_number_reached(const Model& model);
/// The running evaluation number lies in the window of the trace settings.
bool trace_selected(const Model& model);

/// Shows a trace message at once, with the running evaluation number.
void trace_message_show(Model& model, int message, MessageValues values);
/// Prints the costs day by day, with the column of `reference` framed.
void trace_table_print(Model& model, const CostArray& costs, PeriodIndex reference);

/// One step of the evaluation trace, when that is switched on: the message and, for the trace
/// lesson, the table.
void trace_write(Model& model, const Evaluation& evaluation, const CostArray& costs, int message,
                 MessageValues values = {});
/// The same for a step that is known by a name.
void trace_write(Model& model, const Evaluation& evaluation, const CostArray& costs,
                 std::string_view step_name);

}  // namespace kadro::engine
