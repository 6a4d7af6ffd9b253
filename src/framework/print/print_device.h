// What every destination of a printout can do.
#pragma once

#include <optional>
#include <string_view>

#include "framework/print/print_line.h"
#include "platform/files.h"

namespace kadro {

/// What a device could not write into its file.
struct UnwrittenFile {
    Path file;
    std::size_t bytes = 0;
};

struct LineStyle {
    int width = 0;  ///< the line is cut behind this column
    int left_margin = 0;
    Emphasis emphasis = Emphasis::none;
};

class PrintDevice {
public:
    enum class State {
        working,
        left,       ///< the user has seen enough of a preview
        cancelled,  ///< the user took back a job
        failed,
    };

    virtual ~PrintDevice() = default;

    /// Prints on the current line, over what is already there.
    virtual void text_put(const PrintLine& line, const LineStyle& style) = 0;
    virtual void line_feed() = 0;
    virtual void form_feed() = 0;

    /// Whether that many further lines fit on the page; only a device with real pages knows.
    virtual bool has_room(int /*lines*/) const { return true; }

    /// Bytes that go out as they are, where the device deals in bytes.
    virtual void bytes_put(std::string_view /*bytes*/) {}

    /// Delivers what has been printed so far.
    virtual void finish() = 0;

    State state() const { return state_; }
    /// Where the device failed because its file could not be written.
    const std::optional<UnwrittenFile>& unwritten_file() const { return unwritten_file_; }

protected:
    void file_failure_set(const Path& file, std::size_t bytes) {
        state_ = State::failed;
        unwritten_file_ = UnwrittenFile{file, bytes};
    }

    State state_ = State::working;

private:
    std::optional<UnwrittenFile> unwritten_file_;
};

}  // namespace kadro
