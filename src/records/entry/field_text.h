// The text that a list or form shows for a stored value, and the value that a typed text means.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/screen/colour.h"
#include "records/dictionary/field_map.h"

namespace kadro::records {

class Workspace;

/// How many columns `field_text` takes.
int field_text_width(const FieldDescriptor& field, const LayoutEntry& entry);

/// Names and remarks are running text; everything else keeps to its cells.
TextFlow field_text_flow(const FieldDescriptor& field);

/// Blanks for the columns that are computed from run-time bytes.
std::string field_text(const Workspace& workspace, const FieldDescriptor& field,
                       const LayoutEntry& entry, std::string_view value);

/// The way back; nothing for a text that is no date, day or number although it should be.
std::optional<std::string> field_text_parse(const Workspace& workspace,
                                            const FieldDescriptor& field, const LayoutEntry& entry,
                                            std::string_view typed);

/// Whether the entry shows a date with its year, and not only a day of the school year.
bool is_full_date(const FieldDescriptor& field, const LayoutEntry& entry);

/// "0915" becomes "15.09."; a blank date stays blank.
std::string short_date_text_format(std::string_view mmdd);

}  // namespace kadro::records
