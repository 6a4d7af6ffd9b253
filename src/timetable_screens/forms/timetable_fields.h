// The fields of a form that name something of the timetable.
#pragma once

#include "engine/model/ids.h"
#include "timetable_screens/forms/field_form.h"
#include "timetable_screens/window/display_mode.h"

namespace kadro::timetable_screens {

class Workbench;

struct ElementChoice {
    /// As the user last typed it. "#1" is the first element of a kind, and "#9999" the last.
    std::string text = "#1";
    engine::ElementRef element{};
};

/// Asks until the text names an element, see `element_search`; Escape leaves the choice as it was.
/// The choice is resolved at once, and anew whenever the form is shown, so `kind` may follow
/// another field.
FormField element_key_field(Workbench& workbench, std::function<ElementKind()> kind,
                            ElementChoice& choice);
FormField element_key_field(Workbench& workbench, ElementKind kind, ElementChoice& choice);

/// The letter of a display mode. While it is edited, a box lists the letters that make sense for a
/// timetable of that kind.
FormField display_mode_field(Console& console, ElementKind timetable_kind, CellDisplayMode& mode);

/// The name of a control sequence of the printer; F4 lists those that are defined.
FormField control_sequence_field(Workbench& workbench, std::string& name);

}  // namespace kadro::timetable_screens
