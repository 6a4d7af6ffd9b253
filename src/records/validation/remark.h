// One line of the validation's report.
#pragma once

#include "framework/text/placeholders.h"

#include <vector>

namespace kadro::records {

struct Remark {
    int message = 0;
    /// Only an error keeps the data from main menu II.
    bool is_error = true;
    MessageArguments arguments = {};
};

using Remarks = std::vector<Remark>;

}  // namespace kadro::records
