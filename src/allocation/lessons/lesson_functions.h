// The commands that work on whole lessons, with their questions. The list of lessons and the lesson
// table share them. Each refuses in view-only mode.
#pragma once

#include "allocation/lessons/bulk_changes.h"

namespace kadro {
class Console;
struct MessageArguments;
}  // namespace kadro

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

using records::Workspace;

/// In view-only mode, and for a fixed lesson; tells the user so.
bool lesson_change_refused(Workspace& workspace, int record);

/// Writes a teacher into a lesson line, unless that is refused.
bool line_teacher_set(Workspace& workspace, int line, std::string_view teacher);

/// Offers to dissolve a coupling, and else asks for the lesson to couple with. Gives the head of
/// what stands in the lesson's place afterwards.
int lesson_couple(Workspace& workspace, int lesson);

/// Couples two lessons of equal periods. Gives the head of the result, or `no_record` after a
/// refusal.
int lessons_couple(Workspace& workspace, int lesson, int other);

/// Gives the first copy, or `no_record`.
int lesson_copy(Workspace& workspace, const Element& element);

enum class Replacement { element_deleted, teachers_opened, teachers_of_last_year };
/// False when the user did not confirm it.
bool lesson_element_replace(Workspace& workspace, Replacement replacement, const Element& element);

/// A window of one row with a text and the field behind it. False after Escape.
bool prompt_input(Console& console, int message, const MessageArguments& arguments,
                  std::string& field);

}  // namespace kadro::allocation
