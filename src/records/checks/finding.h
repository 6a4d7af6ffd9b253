// What a check found wrong with a value.
#pragma once

#include <optional>
#include <string>

namespace kadro::records {

enum class Severity {
    warning,  ///< The value stays.
    /// A value typed is refused; one that the data already hold is a warning.
    refused_when_typed,
    error,  ///< The value is refused, and a validation fails.
};

struct Finding {
    int message = 0;
    Severity severity = Severity::error;
    /// For the general placeholder of the message.
    std::string key{};
    /// The label text of the field checked, when the validation found it in the file.
    int field_label = 0;

    bool refuses() const { return severity == Severity::error; }
    bool refuses_typed() const { return severity != Severity::warning; }
};

/// Nothing when the value is sound.
using CheckResult = std::optional<Finding>;

}  // namespace kadro::records
