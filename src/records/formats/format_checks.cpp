/*
 * Checks the fields of a print format and keeps its stored line length up to date.
 * print_format_field_check picks out by name the fields with rules of their own and leaves the
 * others to the general field_check. line_length_update has to run after the change is in the
 * table, since it works the length out from the records it finds there.
 */
#include "records/formats/format_checks.h"

#include <algorithm>

#include "framework/print/print_driver.h"
#include "records/checks/field_check.h"
#include "records/checks/messages.h"
#include "records/entry/message_line.h"
#include "records/fields/number_text.h"
#include "records/formats/line_width.h"
#include "records/formats/messages.h"
#include "records/formats/print_format.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int longest_stored_length = 999;

/// Printing compares these two as texts of two digits.
CheckResult two_digits_check(DataRecord& record, Field place, bool sound, int message) {
    if (number_text_invalid(record.text(place)) || !sound)
        return Finding{message};
    // Writes the value back in full width, so a typed 5 becomes 05; as texts, 5 and 05 would not
    // be equal.
    record.set_number(place, record.number(place));
    return {};
}

bool sequence_unknown(const Workspace& workspace, std::string_view name) {
    // The printer's settings have to be loaded before a sequence can be looked up. A blank name
    // means that no sequence is wanted and passes.
    workspace.printer().settings_load();
    return !is_blank(name) && !workspace.printer().control_sequence_exists(name);
}

}  // namespace

CheckResult print_format_field_check(const Workspace& workspace, const FieldMap& map,
                                     const FieldDescriptor& field, DataRecord& record) {
    const int number = record.number(field.place);
    if (field.name == "f-nr")
        return two_digits_check(record, field.place, number > 0, check_msg::not_above_zero);
    if (field.name == "ffor")
        return two_digits_check(record, field.place, is_known(FormatType{number}),
                                format_msg::invalid_type);
    // A wrong day returns at once with a warning; only a day from 1 to max_week_days goes on to
    // the general check.
    if ((field.name == "ftgv" || field.name == "ftgb") && (number < 1 || number > max_week_days))
        return Finding{format_msg::wrong_day, Severity::warning};
    if (field.name == "fesq" && sequence_unknown(workspace, record.text(field.place)))
        return Finding{format_msg::no_such_sequence, Severity::warning};
    return field_check(workspace, map, field, record);
}

void line_length_update(Workspace& workspace, RecordTable& formats, int format) {
    const FormatWidth width = print_format_width_check(workspace, formats.entity(format));
    constexpr Field length = format_options::line_length;
    // A length of 1200 is stored as 999. Without an options record nothing is stored, but a width
    // message is still shown below.
    if (const int options = formats.entity_record_find(format, format_options::code);
        options != no_record)
        formats.field_write(
            options, length,
            number_right_format(std::min(width.line_length, longest_stored_length), length.width));
    if (width.message != 0)
        field_message_show(workspace.console(), width.message);
}

}  // namespace kadro::records
