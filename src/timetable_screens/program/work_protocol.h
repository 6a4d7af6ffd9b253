// How long each function of main menu II has been used since the data file was loaded.
#pragma once

#include <chrono>
#include <vector>

namespace kadro::timetable_screens {

class Workbench;

class WorkProtocol {
public:
    struct Entry {
        int title = 0;
        std::chrono::milliseconds time{};
    };

    /// The screen's title has become `title`: the time since the last change goes to the title
    /// before it.
    void work_protocol_account(int title, std::chrono::milliseconds now);

    /// The first fourteen functions used; later ones count only in the total.
    const std::vector<Entry>& entries() const { return entries_; }
    std::chrono::milliseconds total() const { return total_; }

private:
    std::vector<Entry> entries_;
    std::chrono::milliseconds total_{};
    int timed_title_ = 0;
    std::chrono::milliseconds since_{};
};

void work_protocol_show(Workbench& workbench);

}  // namespace kadro::timetable_screens
