// Times all diagnoses of a stored timetable, the global diagnoses, a comparison with the file
// itself and the analysis of couplings, and prints what they found.
//
//     bench_diagnosis <data file>
#include "engine/diagnosis/diagnosis.h"

#include <cstdio>

#include "engine/diagnosis/comparison.h"
#include "engine/diagnosis/coupling_analysis.h"
#include "engine/diagnosis/global_diagnosis.h"
#include "engine/model/model.h"
#include "stopwatch.h"
#include "stored_school.h"

namespace {

using namespace kadro;
using namespace kadro::engine;

/// `work` returns the figures that show it did the same as last time.
template <class Work>
void measure(const char* name, Work work) {
    std::string figures;
    const double time = milliseconds_of([&] { figures = work(); });
    std::printf("%-16s %8.2f ms %s\n", name, time, figures.c_str());
    std::fflush(stdout);
}

std::string item_counts(Model& model) {
    std::string figures;
    for (const Diagnosis& diagnosis : diagnosis_table())
        if (diagnosis_available(model, diagnosis))
            if (const auto items = diagnosis_items_find(model, diagnosis); !items.empty())
                figures += ' ' + std::to_string(diagnosis.id) + ':' + std::to_string(items.size());
    int gaps = 0;
    for (const TeacherRecord& teacher : model.teachers)
        gaps += teacher.gaps;
    return figures + "; gaps of teachers " + std::to_string(gaps);
}

std::string worst_total(Model& model, ElementKind kind) {
    const auto entries = global_diagnosis_compute(model, kind);
    return entries.empty() ? "" : " worst " + std::to_string(entries.front().total);
}

}  // namespace

int main(int argc, char** argv) {
    StoredSchool school;
    if (!school.load(argc, argv))
        return 2;
    Model& model = school.model;

    measure("comparison", [&] {
        timetable_compare(model, model.store, RoomsCompared::yes);
        return std::string();
    });
    measure("all diagnoses", [&] { return item_counts(model); });
    measure("global teachers", [&] { return worst_total(model, ElementKind::teacher); });
    measure("global classes", [&] { return worst_total(model, ElementKind::school_class); });
    measure("couplings", [&] {
        CouplingWatch unwatched;
        std::string totals;
        for (const ConflictGroup& group : conflict_groups_find(model, unwatched))
            totals += ' ' + std::to_string(group.total);
        return totals;
    });
}
