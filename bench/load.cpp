// Times the load of a data file, and checks that storing its timetable changes no placement.
//
//     bench_load <data file>
#include "data_format/placements.h"
#include "engine/load/timetable_load.h"
#include "engine/model/model.h"
#include "engine/storage/timetable_store.h"
#include "framework/files/record_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

#include "stopwatch.h"

namespace {

using namespace kadro;

constexpr int repetitions = 20;

// Compares records at the same index, and counts only those that are placements in `before`.
// `after` is read without a check of its size, so it must hold at least as many records.
int placements_changed(const std::vector<DataRecord>& before,
                       const std::vector<DataRecord>& after) {
    int changed = 0;
    for (std::size_t index = 0; index < before.size(); ++index)
        if (before[index].is(placement_line::code) && before[index].line() != after[index].line())
            ++changed;
    return changed;
}

}  // namespace

int main(int argc, char** argv) {
    std::ifstream file(argc == 2 ? argv[1] : "", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Starts at the largest value, so that the first pass replaces it.
    double load = std::numeric_limits<double>::max();
    double store = std::numeric_limits<double>::max();
    int changed = 0;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        // Each pass builds its own host, memory and model, so that no load meets what an earlier
        // pass left behind.
        engine::EngineHost host;
        engine::EngineMemory memory;
        engine::Model model(host, memory);
        engine::LoadError error{};
        // The time includes decoding the bytes into records. The smallest time is kept, as it is
        // the least disturbed by other work on the machine.
        load = std::min(load, milliseconds_of([&] {
                            error = engine::timetable_load(model, records_decode(bytes).records,
                                                           StartLetter::view);
                        }));
        if (error != engine::LoadError::none) {
            std::fputs("usage: bench_load <a data file that loads without errors>\n", stderr);
            return 2;
        }
        store = std::min(store, milliseconds_of([&] { engine::timetable_store(model); }));
        // The same bytes are decoded again to give the state before the store. The count of the
        // last pass is the one that is reported.
        changed = placements_changed(records_decode(bytes).records, model.store.records());
    }
    std::printf("load %.2f ms, store %.2f ms (best of %d); %d placement records changed\n", load,
                store, repetitions, changed);
    return changed == 0 ? 0 : 1;
}
