// The rules that a field's check code stands for.
#pragma once

#include <string>
#include <string_view>

#include "records/checks/finding.h"
#include "records/dictionary/field_descriptor.h"

namespace kadro::records {

class Workspace;

/// What `day_abbreviation_parse` answers for '*', and for a day that the school does not have.
inline constexpr int every_weekday = 8;
inline constexpr int no_weekday = -1;

/// 1 for "SG" or "sg", and so on up to the school's number of days.
int day_abbreviation_parse(const Workspace& workspace, std::string_view text);

struct ValueContext {
    /// The letter of the entity that the value belongs to; request weights depend on it.
    char owner = ' ';
    /// For the rules that otherwise ask for a value.
    bool blank_allowed = false;
};

/// Checks a value as it is stored, and tidies it where the rule says so.
CheckResult field_value_check(const Workspace& workspace, CheckCode code, std::string& value,
                              const ValueContext& context = {});

}  // namespace kadro::records
