// Prints the chosen formats for the chosen elements, copy after copy.
#pragma once

#include "engine/model/element_record.h"
#include "timetable_screens/printing/formats/format_file.h"
#include "timetable_screens/printing/formats/format_run_request.h"
#include "timetable_screens/printing/output_target.h"

#include <functional>

namespace kadro::timetable_screens {

/// The destination has been opened, with the margin and the control sequence of the first format.
/// The print is delivered at the end.
void formats_print(Workbench& workbench, const FormatFile& file, const FormatRunRequest& request,
                   bool in_colour,
                   const std::function<void(const engine::ElementRecord&)>& element_show);

/// What a format asks of the destination.
OutputChoices format_output_choices(FormatRecords format);

}  // namespace kadro::timetable_screens
