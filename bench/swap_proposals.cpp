// Times the swap proposals for every placed period of a timetable. It accepts the best of each
// search, and checks that the grids are still sound afterwards.
//
//     bench_swap_proposals <data file with a timetable>
#include "engine/editing/placements.h"
#include "engine/editing/swap_search.h"
#include "engine/grid/recount.h"
#include "stopwatch.h"
#include "stored_school.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace kadro;
using namespace kadro::engine;
struct Figures {
    int searches = 0;
    int accepted = 0;
    double total = 0;  ///< milliseconds
    double slowest = 0;
};

// Times the construction of the search, both sizes of proposal and the acceptance as one figure.
// The lesson must have a class, since the cell of its first class is read.
void period_search(Model& model, LessonRecord& lesson, PeriodIndex period, Figures& figures) {
    const bool doubles =
        model[lesson.first_class()].cell(period).has_mark(class_mark::double_first);
    const double taken = milliseconds_of([&] {
        SwapSearch search(model, lesson, period, doubles);
        const std::vector<SwapProposal> pairs = search.proposals_find(SwapSize::pair);
        const std::vector<SwapProposal> triples = search.proposals_find(SwapSize::triple);
        // Even searches accept a pair and odd ones a triple, so that both sizes are tried on the
        // grids. If the chosen list is empty nothing is applied, even when the other has
        // proposals.
        if (const auto& found = figures.searches % 2 == 0 ? pairs : triples; !found.empty()) {
            search.proposal_apply(found.front());
            ++figures.accepted;
        }
    });
    ++figures.searches;
    figures.total += taken;
    figures.slowest = std::max(figures.slowest, taken);
}

}  // namespace

int main(int argc, char** argv) {
    StoredSchool school;
    if (!school.load(argc, argv))
        return 2;
    Model& model = school.model;

    Figures figures;
    for (LessonRecord& lesson : model.lessons) {
        const LessonWeeksScope weeks(model, lesson);
        // Count and period are read afresh on each turn, because an accepted proposal may have
        // changed the lesson's placements. Lessons without classes are passed over, as
        // period_search needs one.
        for (std::size_t i = 0; i < lesson.placed_count() && !lesson.classes.empty(); ++i)
            period_search(model, lesson, lesson.positions[i].period, figures);
    }
    const std::size_t faults = grids_recount(model).size();
    // The divisor is at least 1, so that a timetable without any search gives a mean of 0.
    std::printf("%d searches, %d proposals accepted: mean %.2f ms, slowest %.2f ms; %zu faults\n",
                figures.searches, figures.accepted, figures.total / std::max(figures.searches, 1),
                figures.slowest, faults);
    return faults == 0 ? 0 : 1;
}
