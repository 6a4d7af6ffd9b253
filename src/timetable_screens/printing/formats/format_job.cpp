/*
 * Picks the periods inside the format's window and walks the elements to print.
 */
#include "timetable_screens/printing/formats/format_job.h"

namespace kadro::timetable_screens {

std::vector<const engine::PeriodEntry*> FormatJob::periods() const {
    std::vector<const engine::PeriodEntry*> inside;
    // The pointers lead into the model's own periods, so they hold only while those stay in place.
    for (const engine::PeriodEntry& period : model().periods)
        if (settings.window.contains(period))
            inside.push_back(&period);
    return inside;
}

void FormatJob::elements_walk(const std::function<void(engine::ElementRef)>& print) const {
    for (const engine::ElementRef element : elements) {
        // Asked before each element, so a stop takes effect between two.
        if (printer().stopped())
            return;
        element_show(record(element));
        print(element);
    }
}

}  // namespace kadro::timetable_screens
