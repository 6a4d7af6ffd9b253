/*
 * Tests the fields of records against the rule of their check code and the rule of their kind, and
 * writes tidied values back. Control runs from the entity to its records, from a record to the
 * fields of the map, and from a field to its single value. The value travels as a string that the
 * rules may rewrite, so what a later rule sees depends on the earlier one.
 */
#include "records/checks/field_check.h"

#include <algorithm>

#include "data_format/letters.h"
#include "data_format/text.h"
#include "records/checks/element_lookup.h"
#include "records/checks/messages.h"
#include "records/checks/value_check.h"
#include "records/fields/number_text.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

namespace msg = check_msg;

/// They only matter to the allocation module, so they keep no timetable from being made.
constexpr std::string_view unchecked_in_main_menu_1[] = {"kref", "lsol", "lwrt"};

CheckResult number_check(std::string_view value) {
    return number_text_invalid(value) ? Finding{msg::not_numeric} : CheckResult{};
}

// A blank minimum counts as its preset. With a minimum of 5, a maximum of 3 gives a finding and 5
// passes.
CheckResult maximum_check(const FieldDescriptor& minimum, const DataRecord& record,
                          std::string_view value) {
    const std::string_view lowest =
        record.is_blank(minimum.place) ? minimum.preset : record.text(minimum.place);
    if (number_text_invalid(value))
        return Finding{msg::not_numeric};
    // A blank maximum sets no limit, so it is not compared.
    if (!is_blank(value) && number_parse(lowest) > number_parse(value))
        return Finding{msg::minimum_above_maximum};
    return {};
}

// One character outside the set is enough for a finding; an empty value passes.
CheckResult characters_check(std::string_view value, std::string_view allowed, int message) {
    const bool sound = value.find_first_not_of(allowed) == std::string_view::npos;
    return sound ? CheckResult{} : Finding{message};
}

CheckResult kind_check(const Workspace& workspace, const FieldMap& map,
                       const FieldDescriptor& field, const DataRecord& record, std::string& value) {
    switch (field.kind) {
    case FieldKind::text: return {};
    case FieldKind::options: value = text_upper(value); return {};
    case FieldKind::own_key: return own_key_check(value);
    case FieldKind::reference: return reference_key_check(workspace, field.target, value);
    case FieldKind::number:
    case FieldKind::minimum:
        // A head may carry the separator mark in place of a numeric key.
        if (field.name == map.key_field().name && value.starts_with(separator_mark))
            return {};
        return number_check(value);
    // The minimum is taken to be the descriptor just before the maximum, so the two must stay
    // neighbours in the field table.
    case FieldKind::maximum: return maximum_check(*(map.field_find(field.name) - 1), record, value);
    case FieldKind::yes_no: return characters_check(value, "01 ", msg::yes_or_no);
    case FieldKind::choice: return characters_check(value, field.allowed, msg::character_wrong);
    }
    return {};
}

// Only the validation asks this; a direct call of `field_check` tests these fields in either menu.
bool validated(const Workspace& workspace, const FieldDescriptor& field) {
    return workspace.in_allocation() ||
           std::ranges::count(unchecked_in_main_menu_1, field.name) == 0;
}

}  // namespace

// The first two findings leave the key as typed. The later ones change it and still refuse it: "x
// 1" becomes "x.1", and "A?B" becomes "A.B".
CheckResult own_key_check(std::string& key) {
    if (key.starts_with(' '))
        return Finding{msg::key_begins_blank};
    // Only the first character counts: "+A" is refused, "A+" is not.
    if (key.find_first_of("+-#") == 0)
        return Finding{msg::key_begins_wrong};
    if (key.starts_with("x ") || key.starts_with("X ")) {
        key[1] = '.';
        return Finding{msg::key_is_x};
    }
    const auto is_wildcard = [](char character) { return character == '*' || character == '?'; };
    if (std::ranges::none_of(key, is_wildcard))
        return {};
    std::ranges::replace_if(key, is_wildcard, '.');
    return Finding{msg::wildcard_in_key};
}

CheckResult reference_key_check(const Workspace& workspace, ElementKind kind, std::string& key) {
    if (kind == ElementKind::curriculum && !workspace.in_allocation())
        return {};
    if (key.starts_with(separator_mark))
        return Finding{msg::key_begins_wrong};
    if (key.find('*') != std::string::npos)
        return Finding{msg::wildcard_in_key};
    // The search comes last, so a blank key or a lone '.' passes without one. When it succeeds, it
    // has also put the stored spelling into the key.
    if (is_blank(key) || trimmed_right(key) == "." ||
        element_key_find(workspace.data(), kind, key) != no_record)
        return {};
    // These pass though no element matches, but only after the search, so a match still gets its
    // stored spelling.
    if ((kind == ElementKind::subject && is_digit(key.front())) ||
        (kind == ElementKind::teacher && key.starts_with('?')))
        return {};
    const bool tolerated = kind == ElementKind::lesson_group || kind == ElementKind::curriculum;
    return Finding{msg::key_undefined, tolerated ? Severity::warning : Severity::error, key};
}

CheckResult field_check(const Workspace& workspace, const FieldMap& map,
                        const FieldDescriptor& field, DataRecord& record) {
    std::string value(record.text(field.place));
    const ValueContext context{.owner = map.slots.empty() ? ' ' : map.letter(),
                               .blank_allowed = field.allowed.find(' ') != std::string_view::npos};
    // The key of a teacher who is still to be named may begin with '?'.
    const bool open_teacher = field.kind == FieldKind::own_key && value.starts_with('?') &&
                              context.owner == letter_of(ElementKind::teacher);
    // The '?' would count as a wildcard in `own_key_check`. "?A" is tested as ".A" and restored
    // below; a second wildcard, as in "?*", is still found.
    if (open_teacher)
        value.front() = '.';

    CheckResult result = field_value_check(workspace, field.check, value, context);
    if (!result || !result->refuses()) {
        // The kind is tested unless the first finding already refuses. Its finding replaces a
        // milder one, which otherwise stands.
        if (CheckResult by_kind = kind_check(workspace, map, field, record, value))
            result = std::move(by_kind);
    }
    if (open_teacher)
        value.front() = '?';
    // The value is stored even when it is refused.
    record.set(field.place, value);
    return result;
}

std::vector<Finding> record_fields_check(Workspace& workspace, const FieldMap& map, int position) {
    std::vector<Finding> findings;
    // The fields work on a copy, and the table is written at most once, after the last of them.
    DataRecord record = workspace.data()[position];
    for (const FieldDescriptor& field : map.fields) {
        if (!record.is(field.record) || !validated(workspace, field))
            continue;
        if (CheckResult result = field_check(workspace, map, field, record)) {
            result->field_label = field.label;
            findings.push_back(std::move(*result));
        }
    }
    if (record != workspace.data()[position])
        workspace.data().TABAUS(record, position);
    return findings;
}

std::vector<Finding> entity_fields_check(Workspace& workspace, const FieldMap& map, int head) {
    std::vector<Finding> findings;
    // The end is read once, so the checks must not add or remove records.
    const int end = workspace.data().entity_end(head);
    for (int position = head; position < end; ++position)
        for (Finding& finding : record_fields_check(workspace, map, position))
            findings.push_back(std::move(finding));
    return findings;
}

}  // namespace kadro::records
