// The lists that are printed from the stored timetable and the supervision plan.
#pragma once

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

enum class Diagnosis { unplaced_lessons, lessons_without_room, collisions };

/// The run-time flags must be up to date.
void diagnosis_list_print(records::Workspace& workspace, Diagnosis diagnosis);

/// For a range of teachers, the breaks that each supervises.
void supervision_list_print(records::Workspace& workspace);

}  // namespace kadro::allocation
