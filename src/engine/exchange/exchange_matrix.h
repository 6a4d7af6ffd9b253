// What it would cost to move all that some classes have at one period to each other period.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data_format/flags.h"
#include "engine/model/ids.h"
#include "engine/model/run_state.h"

namespace kadro::engine {

enum class ExchangeFlag : std::uint8_t {
    double_first = 0x80,   ///< a class has the first period of a double period there
    double_second = 0x40,  ///< or the second
    displaces = 0x20,      ///< a lesson of other classes would have to give way
    immovable = 0x08,      ///< what stands there cannot move, or is more than one lesson
    occupied = 0x04,       ///< one of the classes has a lesson there
};

struct ExchangeCell {
    std::int16_t cost = 0;
    Flags<ExchangeFlag> flags{};
};

class ExchangeMatrix {
public:
    /// Sizes the matrix for a week and names the classes; the cells are yet to be filled.
    void reset(int periods, std::span<const ClassId> classes) {
        size_ = periods;
        cells_.resize(static_cast<std::size_t>(periods * periods));
        classes_.assign(classes.begin(), classes.end());
        target_takers.clear();
    }

    int size() const { return size_; }
    /// The classes whose lessons move together.
    const std::vector<ClassId>& classes() const { return classes_; }

    /// What stands at `from`, valued at `to`; the diagonal values it where it is.
    ExchangeCell& at(PeriodIndex from, PeriodIndex to) { return cells_[index(from, to)]; }
    const ExchangeCell& at(PeriodIndex from, PeriodIndex to) const {
        return cells_[index(from, to)];
    }
    int cost(PeriodIndex from, PeriodIndex to) const { return at(from, to).cost; }

    /// In a free search: the other periods whose lessons could move to the target period.
    std::vector<PeriodIndex> target_takers;

private:
    std::size_t index(PeriodIndex from, PeriodIndex to) const {
        return static_cast<std::size_t>(from * size_ + to);
    }

    int size_ = 0;
    std::vector<ExchangeCell> cells_;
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
