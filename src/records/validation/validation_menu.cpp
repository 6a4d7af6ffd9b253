// The commands of the menu "Validação e Reordenação".

#include "framework/console.h"
#include "records/entry/kind_chooser.h"
#include "records/lessons/record_flags.h"
#include "records/module/commands.h"
#include "records/requests/element_requests.h"
#include "records/validation/clean_up.h"
#include "records/validation/messages.h"
#include "records/validation/validation.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

// The letters of the kinds offered when marks or time requests are cleared.
constexpr std::string_view planned_kinds = "UKLRF";

// Asks anew for each chosen kind, with no answer preset; the marks are touched only after a yes.
void marks_clear(Workspace& workspace, ElementKind kind) {
    if (workspace.console().message_show(validation_msg::clear_marks, BoxKind::no_preset) ==
        Answer::yes)
        type_marks_set(workspace.data(), kind, RecordFlag::marked, false);
}

// Cleans one kind after another. The last choice is handed back to record_type_choose for the next
// round, and the loop ends when that returns no kind.
void kinds_clean(Workspace& workspace, void (*clean)(Workspace&, ElementKind)) {
    std::optional<ElementKind> kind;
    while ((kind = record_type_choose(workspace.console(), planned_kinds, kind)))
        clean(workspace, *kind);
}

/// Whatever goes, the timetable begins to count its versions again.
void lessons_clean(Workspace& workspace, int id) {
    RecordTable& data = workspace.data();
    data.field_write(module_request::position, module_request::counter, "");
    if (id == command::clear_timetable)
        timetable_clear(data, Lessons::all);
    if (id == command::clear_excluded_timetable)
        timetable_clear(data, Lessons::excluded);
    if (id == command::delete_lessons)
        all_lessons_delete(data);
    if (id == command::delete_excluded_lessons)
        excluded_lessons_delete(data);
    // Deleting just the excluded lessons leaves the supervision assignments in place; the other
    // three commands clear them for all teachers.
    if (id != command::delete_excluded_lessons)
        supervision_assignments_clear(data);
}

}  // namespace

// The record flags are rebuilt before the command is looked at, because the marks that clear_marks
// removes are among them.
void validation_menu(Workspace& workspace, int id) {
    workspace.record_flags_rebuild();
    switch (id) {
    case command::validate: records_check_all(workspace, CleanResult::shown); break;
    case command::clear_marks: kinds_clean(workspace, marks_clear); break;
    case command::clear_requests: kinds_clean(workspace, time_requests_delete_all); break;
    case command::clear_timetable:
    case command::clear_excluded_timetable:
    case command::delete_lessons:
    case command::delete_excluded_lessons:
        // Asked once for the four commands and before the first write, so after a refusal the
        // version counter keeps its value too.
        if (!workspace.change_refused())
            lessons_clean(workspace, id);
        break;
    default: break;
    }
}

}  // namespace kadro::records
