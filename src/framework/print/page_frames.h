// Turns the frame characters of a page into pen lines that join.
#pragma once

#include "framework/print/page.h"

namespace kadro {

void frames_draw(Drawing& drawing, std::span<const PageRow> rows, const PageMetrics& metrics,
                 Point origin);

}  // namespace kadro
