// Joins the frame characters of a printed table into corners, tees and crosses.
#pragma once

#include <optional>
#include <set>

#include "framework/print/print_line.h"

namespace kadro {

enum class FrameMode { off, single, double_outer };

/// A line can only be corrected once the next is known, so one line is always held back.
class FrameMerger {
public:
    /// Takes a line and gives the one before it, corrected.
    std::optional<PrintLine> push(PrintLine line, FrameMode mode);

    /// Gives the held line, as the last of its table.
    std::optional<PrintLine> flush(FrameMode mode);

    const std::optional<PrintLine>& held() const { return held_; }

private:
    std::optional<PrintLine> release(std::string_view below, FrameMode mode);
    void outer_frame_double(PrintLine& line, std::string_view above, std::string_view below);

    std::optional<PrintLine> held_;
    std::string above_;  ///< the columns of the line released last
    std::set<std::size_t> double_columns_;
};

}  // namespace kadro
