// One format on its way to the printer: what the grids, the cells and the lists work with.
#pragma once

#include "timetable_screens/printing/formats/format_settings.h"
#include "timetable_screens/printing/page_control.h"
#include "timetable_screens/program/workbench.h"

#include <functional>
#include <span>

namespace kadro::timetable_screens {

struct FormatJob {
    Workbench& workbench;
    const FormatSettings& settings;
    PageControl& pages;
    std::span<const engine::ElementRef> elements;
    /// Cells that differ from the timetable compared with are marked.
    bool marks_changes = false;
    bool in_colour = false;
    /// Tells the user whose timetable is being printed.
    std::function<void(const engine::ElementRecord&)> element_show;
    /// Asked with the columns that a table of fixed columns needs, before its first line; false
    /// leaves the format out. None takes every width.
    std::function<bool(int width)> width_accept;

    bool width_accepted(int width) const { return !width_accept || width_accept(width); }

    engine::Model& model() const { return workbench.model(); }
    PrintDriver& printer() const { return workbench.printer(); }
    const engine::ElementRecord& record(engine::ElementRef element) const {
        return *model().element(element);
    }

    /// The periods of the week that lie in the format's window.
    std::vector<const engine::PeriodEntry*> periods() const;
    /// Calls `print` with each element, until the user stops the print.
    void elements_walk(const std::function<void(engine::ElementRef)>& print) const;
};

}  // namespace kadro::timetable_screens
