// Entering one field of a list or form until it holds a value that may stay.
#pragma once

#include <functional>
#include <string>

#include "framework/input/key.h"
#include "framework/screen/colour.h"
#include "records/checks/finding.h"
#include "records/dictionary/field_map.h"

namespace kadro::records {

class Workspace;

/// A field, and its place in the current text window.
struct FieldSite {
    const FieldDescriptor& field;
    const LayoutEntry& entry;
    int row = 0;
    int column = 0;
    Colour colour = Colour::normal;
};

struct FieldRules {
    /// Checks the record with the new value in it, and may tidy that.
    std::function<CheckResult(DataRecord&)> check;
    /// Asked before the check; tells the user why not. View-only mode is refused in any case.
    std::function<bool()> change_allowed = {};
    /// With this key whatever was typed is dropped.
    Key discarding_key = Key::none;
};

struct FieldOutcome {
    /// Enter arrives as `Key::right`; `Key::enter` means that the cursor stays.
    Key key = Key::none;
    bool changed = false;
};

/// What was typed is checked whichever key ends the input, Escape too. A refused value stays on the
/// screen to be corrected, and never reaches the record; a menu command chosen meanwhile leaves the
/// field's old value. The field's help line is the caller's business.
FieldOutcome field_enter(Workspace& workspace, const FieldSite& site, DataRecord& record,
                         const FieldRules& rules);

/// Whether Up, Down and the page keys move the field's day of the school year and not the cursor.
/// They do not in a blank field, nor in a block, whose rows they choose.
bool steps_days(const Workspace& workspace, const FieldDescriptor& field, const LayoutEntry& entry,
                std::string_view value);

/// One input of a value in its shown form, with the pick list on F2 for the key of an element.
/// `earlier` is the value before a refused one that the field now shows, for Ctrl+U to put back.
Key entry_field_input(Workspace& workspace, const FieldSite& site, std::string& value,
                      const std::optional<std::string>& earlier = std::nullopt);

void entry_field_show(const Workspace& workspace, const FieldSite& site, std::string_view value);

}  // namespace kadro::records
