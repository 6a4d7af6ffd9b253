// A teacher's hours broken down by subject and by kind of class.
#pragma once

#include "allocation/loads/teaching_loads.h"

#include <string>

namespace kadro::allocation {

struct PanelRow {
    std::string label;
    Load hours = 0;

    bool operator==(const PanelRow&) const = default;
};

/// In the order in which the subjects first appear; added amounts in a last row "+".
std::vector<PanelRow> hours_by_subject(const records::RecordTable& data, const TeachingLoads& loads,
                                       std::string_view teacher);

/// By the statistic symbol of each line's first class, ascending, without excluded lessons. What
/// does not fit into eight rows joins the first, which is then called "*".
std::vector<PanelRow> hours_by_statistic(const records::RecordTable& data,
                                         const TeachingLoads& loads, std::string_view teacher);

}  // namespace kadro::allocation
