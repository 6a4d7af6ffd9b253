// Whether a class has the periods that the curriculum grid of its type of establishment asks for.
#pragma once

#include "framework/text/placeholders.h"
#include "records/table/record_table.h"

namespace kadro::allocation {

class TeachingLoads;

/// A line of the grid whose periods lie outside its bounds.
struct CurriculumFinding {
    /// The text that tells of one.
    static constexpr int message = 13105;

    std::string subject;  ///< Or subject group.
    int periods = 0;
    int minimum = 0;
    int maximum = 0;

    MessageArguments arguments() const {
        return {.numbers = {periods, minimum, maximum}, .subject_key = subject};
    }
    bool operator==(const CurriculumFinding&) const = default;
};

/// None for a class without a grid.
std::vector<CurriculumFinding> curriculum_check_run(const records::RecordTable& data,
                                                    const TeachingLoads& loads,
                                                    std::string_view school_class);

}  // namespace kadro::allocation
