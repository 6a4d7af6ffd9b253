// What it would cost to move all that some classes have at one period to each other period.
#pragma once

#include <span>
#include <vector>

#include "engine/cost/cost_array.h"
#include "engine/model/ids.h"

namespace kadro::engine {

class ExchangeMatrix {
public:
    /// Names the classes and makes every row a copy of `base`.
    void reset(std::span<const ClassId> classes, const CostArray& base) {
        classes_.assign(classes.begin(), classes.end());
        rows_.assign(static_cast<std::size_t>(base.size()), base);
        target_takers.clear();
    }

    int size() const { return static_cast<int>(rows_.size()); }
    /// The classes whose lessons move together.
    const std::vector<ClassId>& classes() const { return classes_; }

    /// What stands at `from`, valued at each period; the diagonal values it where it is.
    CostArray& row(PeriodIndex from) { return rows_[static_cast<std::size_t>(from)]; }
    const CostEntry& at(PeriodIndex from, PeriodIndex to) const {
        return rows_[static_cast<std::size_t>(from)][to];
    }
    int cost(PeriodIndex from, PeriodIndex to) const { return at(from, to).cost; }

    /// In a free search: the other periods whose lessons could move to the target period.
    std::vector<PeriodIndex> target_takers;

private:
    std::vector<CostArray> rows_;
    std::vector<ClassId> classes_;
};

struct MatrixOptions {
    bool marks_difficult = true;  ///< lessons that stand at a forbidden period are marked
    bool diagonal_only = false;   ///< every move is forbidden
    /// Makes it a free search, which also values what cannot move and fills `target_takers`.
    PeriodIndex target = no_period;
};

struct Model;
struct LessonRecord;
struct Evaluation;

/// Fills `matrix` for the classes of `lesson`. `context` gives the run kind, the double-period mode
/// and the run flags of the evaluations; lesson, periods and classes are filled in here.
void exchange_matrix_build(Model& model, const Evaluation& context, LessonRecord& lesson,
                           ExchangeMatrix& matrix, const MatrixOptions& options = {});

}  // namespace kadro::engine
