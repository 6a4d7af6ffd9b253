// The cells of one element's printed timetable: lessons, or for a zone its supervising teachers.
#pragma once

#include "allocation/printing/coupling_legend.h"
#include "allocation/printing/grid_table.h"
#include "allocation/printing/timetable_format.h"
#include "allocation/supervision/supervision_plan.h"
#include "records/fields/key_list.h"

namespace kadro::allocation {

class PrintedWeek {
public:
    /// Of the element with this head. With a print day, lessons that do not take place on it are
    /// left out.
    PrintedWeek(const records::Workspace& workspace, const TimetableFormat& format, int head,
                int print_day);

    /// A coupling that it shows is entered in the table.
    GridCell cell(WeekTime time, CouplingTable& couplings) const;

private:
    GridCell lesson_cell(WeekTime time, CouplingTable& couplings) const;
    GridCell zone_cell(WeekTime time) const;
    std::string supervision_mark(WeekTime time) const;

    std::vector<CellLesson> lessons_at(WeekTime time) const;
    std::vector<int> coupled_lessons(const std::vector<CellLesson>& lessons) const;
    std::string field_text(const CellField& field, const CellLesson& placed, WeekTime time,
                           std::optional<int> coupling) const;
    std::string element_text(ElementKind kind, const CellField& field, const CellLesson& placed,
                             WeekTime time) const;
    records::KeyList keys_of(ElementKind kind, const CellLesson& placed, WeekTime time) const;

    const records::Workspace& workspace_;
    const records::RecordTable& data_;
    const TimetableFormat& format_;
    int head_;
    int print_day_;
    std::string key_;
    ElementGrid grid_;
    std::vector<Supervision> supervisions_;
};

/// The name of the element with that key; the key itself when it has none.
std::string name_or_key(const records::RecordTable& data, ElementKind kind, std::string_view key);

/// The free text of an entity; empty when a leading '!' keeps it out of printouts.
std::string_view printed_text_of(const records::RecordTable& data, int record);

}  // namespace kadro::allocation
