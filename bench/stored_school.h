// The timetable of the data file that a benchmark is given as its argument.
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/load/timetable_load.h"
#include "engine/model/model.h"
#include "framework/files/record_file.h"

namespace kadro::engine {

struct StoredSchool {
    EngineHost host;
    EngineMemory memory;
    Model model{host, memory};

    /// False after telling how the program is used.
    [[nodiscard]] bool load(int argc, char** argv) {
        std::ifstream file(argc == 2 ? argv[1] : "", std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(file), {});
        const LoadError error =
            timetable_load(model, records_decode(bytes).records, StartLetter::view);
        if (error != LoadError::none)
            std::fprintf(stderr, "usage: %s <a data file that loads without errors>\n", argv[0]);
        return error == LoadError::none;
    }
};

}  // namespace kadro::engine
