// The remarks of a summary of classes by subject, or of subjects by class, on their periods.
#pragma once

#include "allocation/summaries/summary.h"
#include "framework/text/placeholders.h"

namespace kadro::allocation {

/// Of one element of field 1. Each gives lines of text, and none unless the format asks for the
/// checks and has those two fields.
class PeriodChecks {
public:
    /// `entries` are the element's own.
    PeriodChecks(const Summary& summary, int element, std::span<const SummaryEntry> entries);

    /// Against the curriculum grid of a class.
    std::vector<std::string> of_element() const;
    /// Against the subject's limits and the reference class, for the group with this head.
    std::vector<std::string> of_group(int group) const;
    /// The subjects that every class must have and that are missing.
    std::vector<std::string> of_missing_groups() const;

private:
    struct Pair {
        int school_class;
        int subject;
    };

    Pair pair_with(int group) const;
    MessageArguments arguments_of(Pair pair) const;
    std::optional<Load> reference_periods(Pair pair) const;
    std::vector<std::string> curriculum_remarks(int school_class, std::string_view subject) const;

    const Summary& summary_;
    const records::RecordTable& data_;
    int element_;
    std::span<const SummaryEntry> entries_;
    bool of_classes_;
    bool active_;
};

}  // namespace kadro::allocation
