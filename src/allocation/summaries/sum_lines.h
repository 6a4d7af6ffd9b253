// The sum lines of a summary list, whose amounts stand under the periods and values of its lines.
#pragma once

#include "allocation/summaries/summary.h"

namespace kadro::allocation {

class SumLines {
public:
    explicit SumLines(const Summary& summary);

    /// `key` is that of the group.
    void group_print(const SummarySum& sum, std::string_view key) const;
    /// For a teacher with his obligation, his annual value and his supervision points.
    void element_print(const SummarySum& sum, int element, int supervision_points) const;
    void total_print(const SummarySum& sum) const;

private:
    void sum_print(const SummarySum& sum, std::string_view label, std::string_view remark) const;
    void figure_print(const std::string& figure, int label) const;

    const Summary& summary_;
    /// The last columns of the two amounts; 0 for one that the layout lacks.
    int periods_end_ = 0;
    int value_end_ = 0;
};

}  // namespace kadro::allocation
