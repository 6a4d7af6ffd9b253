// The desktop's printers: the graphic one, which prints drawings, and the raw one, which takes
// bytes.
#pragma once

#include "platform/drawing.h"
#include "platform/files.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadro {

/// The graphic printer's unit of length is the dot, whatever its real resolution.
inline constexpr int printer_dots_per_inch = 300;

struct Paper {
    int width = 0;  ///< The whole sheet, in dots.
    int height = 0;
    int border_x = 0;  ///< What the printer cannot reach on each side.
    int border_y = 0;
    bool colour = false;  ///< The printer is set to print in colour.
};

/// In dots.
struct FontMeasures {
    int line_height = 0;
    std::vector<double> widths;  ///< One for each character asked about.
};

struct PrinterDialog {
    /// A job follows, so where no printer is installed the user names a PDF file for it.
    bool starts_job = false;
    bool landscape = false;
    std::string pdf_title;  ///< Of the dialog that asks for that name.
};

struct Margins {
    int left = 0;  ///< Millimetres.
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const Margins&) const = default;
};

/// The values of the page set-up dialog.
struct PageOptions {
    Margins margins;
    int pitch = 1;  ///< 1 compressed, 2 medium, 3 wide.
    bool graphic_symbols = true;
    bool colour = false;
    bool on_screen = false;

    bool operator==(const PageOptions&) const = default;
};

/// The wording of the page set-up dialog, in the order of `PageOptions`.
struct PageDialogTexts {
    std::string title;
    std::string margins_title;
    std::vector<std::string> margins;
    std::string pitch_title;
    std::vector<std::string> pitches;
    std::vector<std::string> switches;
};

struct PrintJobTexts {
    std::string document_name;
    std::string progress;  ///< In the box from which the job can be cancelled.
    std::string cancel;
};

/// While it exists, the window takes no input. Dropping it before `finish` prints nothing.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    /// The drawing covers the whole sheet, and is wider than high for landscape.
    [[nodiscard]] virtual bool page_print(const Drawing& page) = 0;
    /// Lets the cancel box work, and tells whether it was used.
    virtual bool cancelled() = 0;
    /// Whether all pages reached the printer, or for a PDF whether the document was made.
    [[nodiscard]] virtual bool finish() = 0;

    /// A job for a PDF gives the file that the user named for it and, after `finish`, the
    /// document's bytes. The caller writes them, as every whole file is written: never through a
    /// link, and never a part of them under the name. A job for a printer gives neither.
    virtual std::optional<Path> pdf_file() const { return std::nullopt; }
    virtual std::string pdf_document() { return {}; }
};

class Printers {
public:
    virtual ~Printers() = default;

    /// Of the printer chosen last, or the default one.
    virtual Paper paper(bool landscape) = 0;
    virtual FontMeasures font_measure(const Font& font, std::u32string_view characters) = 0;

    /// Lets the user choose printer and paper. Gives the dialog as it was left; nothing when
    /// cancelled.
    virtual std::optional<PrinterDialog> printer_dialog_run(const PrinterDialog& dialog) = 0;
    /// Leaves the values in `options` as the dialog last showed them; true for OK.
    virtual bool page_dialog_run(const PageDialogTexts& texts, PageOptions& options) = 0;

    /// Null when the job cannot be started. Where no printer is installed, the user names the PDF
    /// file for it, unless the printer dialog has just done so; replacing a file is not asked.
    virtual std::unique_ptr<PrintJob> job_start(const PrintJobTexts& texts) = 0;

    /// Whether there is a default print queue.
    virtual bool raw_ready() = 0;
    /// Hands the bytes to that queue as one job, unfiltered.
    [[nodiscard]] virtual bool raw_print(std::string_view bytes) = 0;
};

}  // namespace kadro
