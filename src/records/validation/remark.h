// One line of the validation's report.
#pragma once

#include "framework/text/placeholders.h"

#include <string>
#include <vector>

namespace kadro::records {

struct Remark {
    int message = 0;
    /// Only an error keeps the data from main menu II.
    bool is_error = true;
    MessageArguments arguments = {};
    /// The field it is about, named after the message.
    std::string field = {};
};

using Remarks = std::vector<Remark>;

}  // namespace kadro::records
