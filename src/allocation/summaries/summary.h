// What a lesson summary holds: the elements that its format selects, their entries, and sums.
#pragma once

#include "allocation/loads/teaching_loads.h"
#include "allocation/summaries/regrouping.h"
#include "allocation/summaries/summary_format.h"

#include <set>

namespace kadro::allocation {

/// What one teacher teaches to one class in a lesson.
struct SummaryEntry {
    int lesson = records::no_record;
    int line = records::no_record;        ///< Names the teacher and the subject.
    int class_line = records::no_record;  ///< Names the class; none in a lesson without classes.
    /// The head of its element of field 2; the end of the table when there is no such element.
    int group = 0;
    bool is_reduction = false;  ///< The lesson has option I.
    LoadTotals load = {};
};

/// Each lesson counts once in it.
class SummarySum {
public:
    Load periods = 0;
    Load value = 0;
    Load annual = 0;

    /// False when the lesson was counted already.
    bool add(const SummaryEntry& entry);
    void add(const SummarySum& other);

private:
    std::set<int> lessons_;
};

class Summary {
public:
    /// With a print day, lessons that do not take place on it are left out.
    Summary(records::Workspace& workspace, const SummaryFormat& format,
            const Regrouping& regrouping, int print_day);
    Summary(const Summary&) = delete;

    records::Workspace& workspace() const { return workspace_; }
    const SummaryFormat& format() const { return format_; }
    /// The regrouped copy, to which all positions refer.
    const records::RecordTable& data() const { return data_; }
    const TeachingLoads& loads() const { return loads_; }
    bool classes_regrouped() const { return classes_regrouped_; }
    int print_day() const { return print_day_; }

    /// The heads that fields 1 and 2 select, in file order.
    std::vector<int> elements() const;
    const std::set<int>& groups() const { return order_.heads; }

    /// Of the element of field 1 with this head: reductions last, otherwise by group.
    std::vector<SummaryEntry> summary_lines_collect(int element) const;

    /// The class, teacher or subject of an entry; blank when it has none.
    std::string_view key_of(const SummaryEntry& entry, ElementKind kind) const;

private:
    struct Selection {
        std::set<int> heads;
        /// Every element passes, and so does a line that names none.
        bool is_complete = false;
    };

    Selection selection_of(const SummaryField& field) const;
    int head_of(const SummaryEntry& entry, ElementKind kind) const;
    bool passes(const SummaryEntry& entry, const SummaryField& field,
                const Selection& selection) const;
    bool line_wanted(int line) const;
    std::vector<SummaryEntry> lesson_entries(int lesson) const;

    records::Workspace& workspace_;
    const SummaryFormat& format_;
    records::RecordTable data_;
    TeachingLoads loads_;
    bool classes_regrouped_;
    int print_day_;
    Selection order_;
    Selection selection_;
};

}  // namespace kadro::allocation
