// The one way out for every printout: to the graphic printer or its preview, a printer driven by
// control codes, a text file, or the character screen.
//
//     if (!print_start(printer, {.heading_text = msg::column_titles}))   // print_start.h
//         return;
//     for (const Teacher& teacher : teachers)
//         if (!printer.stopped())
//             printer.print_line_emit(PrintLine().put(3, teacher.name));
//     printer.print_close();
//
// The driver tells the user of any failure itself, and drops the lines that follow it.
#pragma once

#include <memory>

#include "framework/print/destination.h"
#include "framework/print/frame_merger.h"
#include "framework/print/graphic_printer.h"
#include "framework/print/header_access.h"
#include "framework/print/page_keeper.h"
#include "framework/print/print_stop_button.h"
#include "framework/print/printer_types.h"
#include "framework/print/user_sequence.h"

namespace kadro {

class Console;

/// What the user chose for one print and finds again at the next.
struct PrintChoices {
    std::string destination;
    std::string sequence;  ///< the name of a control sequence; may be empty
    int left_margin = 0;   ///< in characters; the graphic printer has margins of its own
    Emphasis emphasis = Emphasis::none;  ///< for lines of `LineKind::plain`
    std::string title;  ///< in the middle of the header, such as the name of a print format
};

/// A module has one. It also serves the Print Screen key.
class PrintDriver {
public:
    PrintDriver(Console& console, HeaderAccess& headers);
    PrintDriver(const PrintDriver&) = delete;
    ~PrintDriver();

    Console& console() const { return console_; }
    HeaderAccess& headers() const { return headers_; }
    PrintChoices& choices() { return choices_; }
    GraphicPrinter& graphic() { return graphic_; }

    // Settings ------------------------------------------------------------------------------------

    /// Takes the page set-up and the printer type from the header records. The start of a print and
    /// the printer menus do so themselves; call it before asking the questions below without them.
    void settings_load();
    void settings_store();
    bool uses_graphic_printer() const { return graphic_.setup().graphic_path; }
    const PrinterType& printer_type() const { return *type_; }
    /// Leaves the graphic printer for this type, and notes it in record B1.
    void printer_type_set(const PrinterType& type);
    void graphic_path_leave();

    // Destination ---------------------------------------------------------------------------------

    /// Closes what is open and opens what the name stands for (see destination.h); false when that
    /// is refused or fails. With the graphic printer the name does not count.
    bool destination_open(std::string_view name);
    /// Whether the print is being shown on the screen, in either preview.
    bool shows_preview() const;
    /// Before a print on a printer driven by control codes: whether it is ready. It is initialised
    /// if it has not been, and page 1 becomes due. Any other destination is always ready.
    bool printer_status_check();

    /// Finishes the last page, with a form feed, and delivers the print. A file stays open.
    void print_end();
    /// Finishes and delivers whatever is open, and closes it; a file gets no form feed. Lines that
    /// follow without a new destination go on where these went.
    void print_close();

    /// The user has stopped the print, or it has failed: further lines are dropped until it ends.
    bool stopped() const { return stopped_; }

    // The page ------------------------------------------------------------------------------------

    /// Lines are cut here. The graphic printer's width is that of its paper, whatever is set.
    int line_width() const;
    void line_width_set(int columns, int most_on_any_printer = max_print_width);
    /// Above 990 lines a page never fills, and above 999 it has no form feed at its end either,
    /// which suits exports. The graphic printer has its own length.
    void page_length_set(int lines);
    int page_length() const;
    int lines_left() const;
    void page_break_request();

    /// The header for the data file, today and the chosen title. A print that makes its own pages
    /// emits `header.first_line(carriage::new_page, number)` and `header.second`.
    PrintHeader header_line_build(int width) const;
    /// Makes the header heading lines 1 and 2 of every page, and the school's footer its last line.
    void page_frame_set();
    /// For a print that makes its own pages: no heading lines and no footer.
    void page_frame_clear();
    /// Makes a line the last heading line, 1 to 6, of every page. Page 1 then begins anew, unless
    /// the pages are to go on as they are.
    void heading_set(int number, const PrintLine& line, bool pages_go_on = false);
    /// A text with its carriage control; a blank one means no footer.
    void footer_set(std::string_view text);
    /// Lasts until the print is closed. The graphic printer always joins frames.
    void frame_mode_set(FrameMode mode) { frame_mode_ = mode; }
    /// For each page of the graphic printer from the next on, until the print is closed.
    void picture_set(std::optional<PagePicture> picture) { graphic_.picture = std::move(picture); }

    // Lines ---------------------------------------------------------------------------------------

    /// A line of the current width, filled with a character behind a blank carriage control.
    PrintLine print_line_clear(char fill = ' ') const;
    void print_line_emit(PrintLine line);
    /// The text begins with its carriage control.
    void print_text_line(std::string_view text);

    /// A sequence of CONFIG.ZO or a built-in one (`sequence_name`). For the graphic printer it is a
    /// page set-up. An unknown name is noted in the printout; outside a print, a sequence goes to
    /// the printer at once.
    void control_sequence_send(std::string_view name);
    bool control_sequence_exists(std::string_view name) const;
    /// Those of CONFIG.ZO for the current printer.
    std::vector<UserSequence> sequences() const;

private:
    PrintDevice& device();
    std::unique_ptr<PrintDevice> device_create();
    std::unique_ptr<PrintDevice> raw_printer_create(const PrinterType& type);
    bool goes_to(Destination::Kind kind) const;

    void print_line_output(const PrintLine& line);
    void held_line_output();
    FrameMode frame_mode() const;
    LineStyle style_of(const PrintLine& line) const;
    bool control_listed(char letter, std::string_view argument = {});
    void line_list(std::string_view text);

    void sequence_bytes_send(std::string_view bytes);
    std::optional<std::string> sequence_bytes(std::string_view name) const;
    std::string missing_sequence_note(std::string_view name) const;
    void initialisation_send(PrintDevice& printer);

    void print_finish(bool with_form_feed);
    void device_state_check();
    void print_stop(PrintDevice::State reason);

    Console& console_;
    HeaderAccess& headers_;
    PrintChoices choices_;
    GraphicPrinter graphic_;
    const PrinterType* type_;
    char stored_letter_ = other_printers_letter;  ///< as last seen in record B1
    const PrinterType* initialised_type_ = nullptr;
    bool initialisation_due_ = false;

    Destination destination_;
    std::unique_ptr<PrintDevice> device_;  ///< made by the first line; a file's outlives its prints
    bool open_ = false;
    bool stopped_ = false;
    std::optional<PrintStopButton> stop_button_;

    FrameMerger merger_;
    FrameMode frame_mode_ = FrameMode::off;
    PageKeeper pages_;
    int page_length_ = usual_page_length;
    int line_width_ = usual_line_width;
    int widest_line_ = max_print_width;
};

}  // namespace kadro
