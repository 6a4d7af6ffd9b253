// Optimises a data file without a screen, and prints what that took and what came of it.
//
//     bench_optimiser FILE [LEVEL [RESULT_FILE]]
//
// The series is the one that the file asks for; LEVEL overrides its intensity. It is run twice, and
// the program fails unless both give the same timetable. A change that is meant to alter no result
// must leave the signature as it is.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "framework/files/file_name.h"
#include "framework/files/record_file.h"
#include "stopwatch.h"
#include "support/headless_optimiser.h"

namespace {

using namespace kadro;

constexpr int program_fault_message = 7202;
constexpr int messages_per_fault = 5;

double peak_megabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kilobytes;
    return kilobytes / 1024;
}

HeadlessOptimiser::Records school_read(const char* file, const char* level) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    HeadlessOptimiser::Records records = records_decode(bytes.str()).records;
    for (DataRecord& record : records)
        if (level && record.is(optimisation_settings::code))
            record.set(optimisation_settings::intensity, level);
    return records;
}

bool measure(const HeadlessOptimiser::Records& school, const char* result_file) {
    HeadlessOptimiser first(school);
    int fault_messages = 0;
    first.on_progress = [&](engine::Model&, int message, const engine::MessageValues&) {
        fault_messages += message == program_fault_message;
    };
    HeadlessOptimiser second(school);
    const double load =
        milliseconds_of([&] { second.load(std::string(standard_data_file), StartLetter::view); });
    const double time = std::min(milliseconds_of([&] { first.series_run(); }),
                                 milliseconds_of([&] { second.series_run(); }));

    const engine::Valuation best = first.optimiser().series().table()[0].valuation;
    const std::uint64_t signature = timetable_signature(first.model());
    std::printf("load %.1f ms, series %.0f ms, peak %.1f MB, valuation %d, unplaced %d, gaps %d, "
                "unmet +3 %d, faults %d, signature %016llx\n",
                load, time, peak_megabytes(), best.points, best.unplaced, best.gaps,
                best.unmet_requests, fault_messages / messages_per_fault,
                static_cast<unsigned long long>(signature));
    if (result_file)
        std::ofstream(result_file, std::ios::binary)
            << records_encode(first.files.at(std::string(engine::best_run_file)));
    return signature == timetable_signature(second.model());
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 2 || count > 4) {
        std::fputs("usage: bench_optimiser FILE [LEVEL [RESULT_FILE]]\n", stderr);
        return 2;
    }
    try {
        if (measure(school_read(arguments[1], count > 2 ? arguments[2] : nullptr),
                    count > 3 ? arguments[3] : nullptr))
            return 0;
        std::fputs("the second series gave another timetable\n", stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", arguments[1], error.what());
    }
    return 1;
}
