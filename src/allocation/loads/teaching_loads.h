// The loads of teachers, classes, subjects and rooms, reckoned from the lessons whenever asked.
#pragma once

#include "allocation/loads/load_entry.h"
#include "data_format/entity.h"
#include "records/header/header_block.h"

#include <vector>

namespace kadro {
class DaySetTable;
}

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

/// What a teacher owes, in hundredths of a period.
struct Obligation {
    std::int64_t owed = 0;  ///< A week, or in annual mode a year.
    std::int64_t annual = 0;
};

/// A view of the data: cheap to make, and not to be kept while they change.
class TeachingLoads {
public:
    /// The records' run-time flags must be up to date: they hold the lessons' dates.
    TeachingLoads(const records::RecordTable& data, const DaySetTable& day_sets, WeightSet weights);
    explicit TeachingLoads(records::Workspace& workspace);
    /// Over a copy of the workspace's data.
    TeachingLoads(records::Workspace& workspace, const records::RecordTable& copy);

    bool annual() const { return settings_.annual_periods; }

    /// Over all lines that name the element. The teacher "?" stands for every line without one.
    /// For a class, each lesson counts once and subdivisions run side by side.
    LoadTotals load_sum_compute(ElementKind kind, std::string_view key) const;
    /// Of the U1 record at a position.
    LoadTotals line_load(int line) const;
    /// What a class costs: every teacher of its lessons, divided among the classes he teaches
    /// there.
    LoadTotals class_share(std::string_view key) const;

    Obligation teacher_obligation_get(int teacher) const;
    /// The value of the lines without a teacher that this one is qualified for.
    Load teacher_open_value_get(std::string_view teacher) const;
    /// In hundredths: what the teachers who may teach the subject still have free.
    std::int64_t subject_free_hours_get(int subject) const;
    /// In hundredths; negative for a teacher who has more than he owes.
    std::int64_t teacher_free_hours(int teacher) const;

private:
    class Sum;

    const records::RecordTable& data_;
    const DaySetTable& day_sets_;
    WeightSet weights_;
    records::SchoolSettings settings_;
    LoadRules rules_;
};

}  // namespace kadro::allocation
