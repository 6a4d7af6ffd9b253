// Fields that a school defines for itself: their definitions, and their values in a file of their
// own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "records/entry/work_area.h"

namespace kadro::records {

class Workspace;

struct ExtraFieldDefinition {
    /// The code of the value record; its letter is the kind's.
    std::string record;
    Field place;
    std::string name;
    std::string help;
    /// What the data dictionary calls it.
    std::string field_name;
};

/// The pairs of records x0 and x1, up to a hundred. Those that name no usable place are left out.
std::vector<ExtraFieldDefinition> extra_field_definitions(std::span<const DataRecord> records);

/// The files have the data file's name, with the extensions SDD (definitions) and SDF (values).
class ExtraFields {
public:
    explicit ExtraFields(Workspace& workspace);

    /// Answers the number of definitions. Field maps made before are void.
    int extra_fields_load();

    /// The kind's key and as many of its extra fields as fit; nothing when it has none.
    std::optional<FieldMap> extra_fields_screen_build(const FieldMap& kind) const;

    /// Whether the values are loaded, to be shown in the place of the kind's own fields.
    bool shown() const { return shown_; }
    /// Loads the values, or saves them. They stay shown when they could not be saved.
    void extra_fields_toggle();

    /// The element's key and its values.
    WorkArea extra_fields_work_load(const FieldMap& map, std::string_view key) const;
    bool extra_fields_work_store(const WorkArea& area);

    /// A renamed element keeps its values. They also stay under the old key, which the data file
    /// has until it is saved.
    void values_copy(const FieldMap& kind, std::string_view old_key, std::string_view new_key);

private:
    Path file_with(std::string_view extension) const;
    bool values_load();

    Workspace& workspace_;
    std::vector<ExtraFieldDefinition> definitions_;
    RecordTable values_;
    bool shown_ = false;
};

}  // namespace kadro::records
