// The commands of the lesson summary, and the file of formats that they work with.
#pragma once

#include "allocation/summaries/regrouping.h"

#include <optional>

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

class SummaryMenu {
public:
    explicit SummaryMenu(records::Workspace& workspace) : workspace_(workspace) {}

    /// Carries out a command of the summary menu and shows the list of formats, until the user
    /// leaves it for anything but another such command. A regrouping lasts as long.
    void summary_formats_run(int command);

    /// For the two commands that print with the first and the second format of the file.
    void summary_print(int command, const Regrouping& regrouping = {});

private:
    bool formats_load();
    void summary_formats_save();
    void command_run(int command, Regrouping& regrouping);
    std::optional<int> next_command();

    records::Workspace& workspace_;
    /// From their first use to the end of the module.
    std::optional<records::RecordTable> formats_;
};

}  // namespace kadro::allocation
