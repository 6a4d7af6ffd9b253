// The screen of one diagnosis: its items, a cursor among them, and the timetable of the item.
#pragma once

#include <span>
#include <string>

#include "engine/diagnosis/diagnosis.h"
#include "framework/input/key.h"

namespace kadro::timetable_screens {

class Workbench;

/// What the list leaves to its caller: all keys but those that move the cursor, F2 and F3.
struct ListExit {
    Key key = Key::escape;
    const engine::DiagnosisItem* item = nullptr;  ///< under the cursor; null in an empty list
};

std::string diagnosis_title(Workbench& workbench, const engine::Diagnosis& diagnosis);

/// Clears the screen, and names the group and the diagnosis.
void diagnosis_heading_show(Workbench& workbench, const engine::Diagnosis& diagnosis);

ListExit diagnosis_list_run(Workbench& workbench, const engine::Diagnosis& diagnosis,
                            std::span<const engine::DiagnosisItem> items, bool with_timetable);

/// Adds a diagnosis to the printout that is open: its title, after an empty line unless it is the
/// first, then the lines of its items as the list shows them.
void diagnosis_title_print(Workbench& workbench, const engine::Diagnosis& diagnosis,
                           bool first_of_printout);
void diagnosis_items_print(Workbench& workbench, std::span<const engine::DiagnosisItem> items);

}  // namespace kadro::timetable_screens
