// The selection of F7: only the entities that hold the same values as one that was pointed at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/entry/list_view.h"

namespace kadro::records {

struct SelectionCriterion {
    std::string_view field;  ///< its name
    /// The stored value; for option letters, one letter that must be among them.
    std::string value;
};

struct SelectionTotals {
    int entities = 0;
    /// Of lessons: their periods a week; those of their lines with a teacher; and of these the ones
    /// whose teacher is still to be named.
    int periods = 0;
    int teacher_periods = 0;
    int open_periods = 0;
};

/// The selected entities carry `RecordFlag::selected` on their heads.
class Selection {
public:
    bool active() const { return !criteria_.empty(); }
    /// In the order in which they were given.
    const std::vector<SelectionCriterion>& criteria() const { return criteria_; }
    /// nullptr when the field takes no part.
    const SelectionCriterion* criterion(std::string_view field) const;

    /// Starts the selection or narrows it. An entity passes when any of its lines does.
    void criterion_add(ListView& view, const FieldDescriptor& field, std::string_view value);
    void selection_mode_end(ListView& view);

private:
    std::vector<SelectionCriterion> criteria_;
};

SelectionTotals selection_totals(const RecordTable& table, ElementKind kind);

/// Whether a field holds a value that was selected or searched for.
bool field_matches(const FieldDescriptor& field, std::string_view stored, std::string_view wanted,
                   Compare compare = Compare::exact);

}  // namespace kadro::records
