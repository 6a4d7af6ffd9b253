/*
 * Carries print lines from the caller to a preview, a printer, a print job or a file. A line goes
 * through print_line_emit into the merger, which may hold it back, then through print_line_output
 * to the page keeper, which puts it on the device. Setters such as page_length_set therefore send
 * out the held line first, so that it still appears under the old settings. The device is made on
 * first use, and once its state is found to be anything but working, stopped_ drops further lines
 * until print_finish clears it.
 */
#include "framework/print/print_driver.h"

#include <algorithm>
#include <utility>

#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/print/byte_device.h"
#include "framework/print/messages.h"
#include "framework/print/previews.h"
#include "framework/print/print_settings.h"
#include "framework/print/replace_question.h"
#include "framework/print/screen_copy.h"

namespace kadro {
namespace {

using Kind = Destination::Kind;

/// In this mode of the configuration, lines and controls are listed as they come.
constexpr char listing_mode = 'T';
constexpr int longest_page_with_form_feed = 999;
constexpr int narrowest_blank_line = 75;
constexpr int longest_cleared_line = 255;

}  // namespace

PrintDriver::PrintDriver(Console& console, HeaderAccess& headers)
    : console_(console),
      headers_(headers), choices_{.destination = console.configuration().print_destination},
      graphic_(console), type_(&printer_type_of(console.configuration().printer_letter)) {
    // The hook holds this driver's address, which is why the destructor clears it. A copy of the
    // screen gets a device of its own, so a print in progress keeps its device and its page.
    console.hooks().screen_print = [this](const std::vector<std::string>& rows) {
        const PrinterType& type =
            uses_graphic_printer() ? printer_type_of(other_printers_letter) : *type_;
        screen_copy_print(*raw_printer_create(type), rows);
    };
}

PrintDriver::~PrintDriver() {
    console_.hooks().screen_print = nullptr;
    // A module may end in the middle of a print; a file then keeps what it has been given.
    if (device_ && goes_to(Kind::file))
        device_->finish();
}

// Settings ----------------------------------------------------------------------------------------

void PrintDriver::settings_load() {
    graphic_.setup_set(page_setup_load(headers_));
    const char letter =
        headers_.header_record(school_totals::position).character(school_totals::printer_letter);
    // The type is looked up only when the stored letter differs from the one last seen, so the
    // type from the configuration stays in force while the record holds the initial letter.
    if (std::exchange(stored_letter_, letter) != letter)
        type_ = &printer_type_of(letter);
}

void PrintDriver::settings_store() {
    page_setup_store(headers_, graphic_.setup());
}

void PrintDriver::printer_type_set(const PrinterType& type) {
    type_ = &type;
    stored_letter_ = type.letter;
    header_field_store(headers_, school_totals::position, school_totals::printer_letter,
                       {&type.letter, 1});
    graphic_path_leave();
}

void PrintDriver::graphic_path_leave() {
    if (!uses_graphic_printer())
        return;
    initialised_type_ = nullptr;
    graphic_.path_set(false);
    settings_store();
}

// Destination -------------------------------------------------------------------------------------

bool PrintDriver::destination_open(std::string_view name) {
    // Comes before the destination changes, because finishing the old print depends on whether it
    // goes to a file. It keeps a file's device, which the reset then drops.
    print_close();
    device_.reset();
    destination_ = uses_graphic_printer() ? Destination{} : destination_parse(name);
    // Set even if the name is refused below: without it print_close would return early and leave
    // stopped_ set.
    open_ = true;
    if (goes_to(Kind::file) && is_system_file(destination_.file)) {
        console_.message_show(print_msg::file_is_protected, BoxKind::notice);
        destination_ = {};
        stopped_ = true;
    } else if (goes_to(Kind::file) && !print_file_accepted(console_, destination_.file)) {
        destination_ = {};
        stopped_ = true;
    } else if (goes_to(Kind::file)) {
        device();
        device_state_check();
    } else if (goes_to(Kind::screen)) {
        page_length_ = PreviewWindow::page_height(console_);
    }
    control_listed('F', name);
    return !stopped_;
}

bool PrintDriver::goes_to(Kind kind) const {
    return !uses_graphic_printer() && destination_.kind == kind;
}

bool PrintDriver::shows_preview() const {
    return uses_graphic_printer() ? graphic_.setup().options.on_screen : goes_to(Kind::screen);
}

bool PrintDriver::printer_status_check() {
    if (uses_graphic_printer() || (open_ && !goes_to(Kind::printer)) || control_listed('G'))
        return true;
    if (console_.configuration().printer_status_asked &&
        !console_.platform().printers().raw_ready())
        return false;
    held_line_output();
    // Becomes due only for a type other than the last one initialised; device() then sends the
    // bytes before the next output.
    initialisation_due_ = initialised_type_ != type_;
    pages_.numbering_restart();
    return true;
}

PrintDevice& PrintDriver::device() {
    open_ = true;
    if (!device_)
        device_ = device_create();
    if (goes_to(Kind::printer))
        initialisation_send(*device_);
    return *device_;
}

std::unique_ptr<PrintDevice> PrintDriver::device_create() {
    // goes_to is false for every kind while the graphic printer is in use, so the graphic cases
    // are settled first; the raw printer is what remains.
    if (uses_graphic_printer() && shows_preview())
        return std::make_unique<PagePreview>(console_, graphic_);
    if (uses_graphic_printer())
        return std::make_unique<PrintJobDevice>(console_, graphic_);
    if (goes_to(Kind::screen))
        return std::make_unique<CharacterPreview>(console_);
    if (goes_to(Kind::file))
        return std::make_unique<TextFileDevice>(console_.platform().files(), destination_, *type_);
    return raw_printer_create(*type_);
}

std::unique_ptr<PrintDevice> PrintDriver::raw_printer_create(const PrinterType& type) {
    return std::make_unique<RawPrinterDevice>(console_.platform().printers(), type, [this] {
        const bool given_up =
            console_.message_show({print_msg::printer_not_ready, print_msg::stop_print},
                                  BoxKind::yes_preset) == Answer::yes;
        if (given_up)
            initialised_type_ = nullptr;
        return given_up;
    });
}

void PrintDriver::initialisation_send(PrintDevice& printer) {
    if (!std::exchange(initialisation_due_, false))
        return;
    initialised_type_ = type_;
    printer.bytes_put(sequence_bytes(sequence_name::initialise).value_or(""));
}

void PrintDriver::print_end() {
    control_listed('E');
    print_finish(page_length_ <= longest_page_with_form_feed);
}

void PrintDriver::print_close() {
    if (!open_)
        return;
    control_listed('C');
    // Runs before the resets below, since the held line still needs the print's frame mode and
    // page length. The line width is not reset and carries over to the next print.
    print_finish(!goes_to(Kind::file));
    open_ = false;
    frame_mode_ = FrameMode::off;
    page_length_ = usual_page_length;
    graphic_.picture.reset();
}

// In a stopped print the held line is taken from the merger but dropped, and no page is finished.
// A failure noticed only here does not block the next print, because stopped_ is cleared at the
// end.
void PrintDriver::print_finish(bool with_form_feed) {
    held_line_output();
    if (device_ && !stopped_) {
        pages_.page_finish(*device_, style_of({}), with_form_feed);
        device_->finish();
        device_state_check();
    }
    if (!goes_to(Kind::file))
        device_.reset();
    stop_button_.reset();
    pages_.print_restart();
    stopped_ = false;
}

// The device has to exist. It may be destroyed through print_stop, so a reference from device()
// must not be used afterwards.
void PrintDriver::device_state_check() {
    if (device_->state() != PrintDevice::State::working)
        print_stop(device_->state());
}

void PrintDriver::print_stop(PrintDevice::State reason) {
    stopped_ = true;
    stop_button_.reset();
    // Copied, because the device that holds it may be gone before the message is shown.
    const std::optional<UnwrittenFile> unwritten = device_->unwritten_file();
    if (goes_to(Kind::file) && reason == PrintDevice::State::cancelled)
        device_->finish();
    else
        device_.reset();
    initialised_type_ = nullptr;

    if (reason == PrintDevice::State::cancelled)
        console_.message_show(print_msg::print_cancelled, BoxKind::notice);
    else if (reason == PrintDevice::State::failed && unwritten)
        print_file_failure_show(console_, unwritten->file, unwritten->bytes);
    else if (reason == PrintDevice::State::failed)
        console_.message_show(print_msg::job_failed, BoxKind::notice);
}

// The page ----------------------------------------------------------------------------------------

namespace {
constexpr int wide_line_width = 100;
}  // namespace

int PrintDriver::line_width() const {
    return std::min(uses_graphic_printer() ? graphic_.metrics().chars_per_line : line_width_,
                    widest_line_);
}

void PrintDriver::line_width_set(int columns, int most_on_any_printer) {
    control_listed('Z', decimal_format(columns, 3));
    held_line_output();
    // A first heading line of the caller's own keeps its page number where a header of 80
    // columns has it, and the lines are at least that wide, unless a header placed it further
    // right within the lines asked for; on wide lines it goes to the wide column. A header built
    // afterwards places it anew. A listing shows the width as asked; no printer is sent one.
    using From = PageNumberColumn::From;
    PageNumberColumn& page_number = pages_.page_number;
    if (!page_number.is_header_column_within(columns)) {
        page_number = {From::usual_width, usual_page_number_column};
        columns = std::max(columns, usual_line_width);
    }
    if (columns >= wide_line_width)
        page_number = {From::wide_width, wide_page_number_column};
    line_width_ = std::max(columns, 1);
    widest_line_ = std::clamp(most_on_any_printer, 1, max_print_width);
}

void PrintDriver::page_length_set(int lines) {
    control_listed('P', decimal_format(lines, 4));
    held_line_output();
    page_length_ = lines;
}

int PrintDriver::page_length() const {
    return uses_graphic_printer() ? graphic_.metrics().lines_per_page : page_length_;
}

int PrintDriver::lines_left() const {
    const std::optional<PrintLine>& held = merger_.held();
    // The held line has not reached the page keeper, so its feeds are taken off here: 66 lines
    // less 20 used less 2 for the held line leave 44. A held line that begins a page leaves the
    // whole page.
    if (held && held->carriage() == carriage::new_page)
        return page_length();
    return page_length() - pages_.lines_used() - (held ? line_feeds_of(held->carriage()) : 0);
}

void PrintDriver::page_break_request() {
    held_line_output();
    pages_.page_break_request();
}

PrintHeader PrintDriver::header_line_build(int width) const {
    if (goes_to(Kind::screen))
        width = std::min(width, PreviewWindow::width(console_));
    return kadro::header_line_build(header_parts_load(console_, headers_, choices_.title), width);
}

void PrintDriver::page_frame_set() {
    held_line_output();
    // Built for the width in force now; line_width_set does not rebuild it and so belongs before
    // this call.
    pages_.header_set(header_line_build(line_width()));
    pages_.numbering_restart();
    footer_set(footer_load(headers_));
}

void PrintDriver::page_frame_clear() {
    footer_set({});
    pages_.headings_clear();
}

void PrintDriver::heading_set(int number, const PrintLine& line, bool pages_go_on) {
    control_listed('U', std::to_string(number) + line.text);
    held_line_output();
    pages_.heading_set(number, line);
    if (!pages_go_on)
        pages_.numbering_restart();
}

void PrintDriver::footer_set(std::string_view text) {
    control_listed('9', text);
    held_line_output();
    const PrintLine footer{.text = std::string(text), .placement = Placement::whole_runs};
    pages_.footer = footer.printed().empty() ? std::nullopt : std::optional(footer);
}

// Lines -------------------------------------------------------------------------------------------

PrintLine PrintDriver::print_line_clear(char fill) const {
    // Only blank lines off the graphic printer are widened: at width 60, blanks make 75 and dashes
    // 60. The text is one longer, for the carriage control in front.
    const int least = fill == ' ' && !uses_graphic_printer() ? narrowest_blank_line : 0;
    return {carriage::next_line +
            std::string(std::clamp(line_width(), least, longest_cleared_line), fill)};
}

FrameMode PrintDriver::frame_mode() const {
    // Relies on the order of the enumerators: a mode below single is raised to it, one above it
    // stays.
    return uses_graphic_printer() ? std::max(frame_mode_, FrameMode::single) : frame_mode_;
}

void PrintDriver::print_line_emit(PrintLine line) {
    if (stopped_)
        return;
    // Set even if the line is only held, or print_close would return early and not send it out.
    open_ = true;
    if (const auto released = merger_.push(std::move(line), frame_mode()))
        print_line_output(*released);
    // With no frames to join, nothing has to wait for a successor; otherwise a line held back
    // stays until a later one or a flush releases it.
    if (frame_mode() == FrameMode::off)
        held_line_output();
}

void PrintDriver::print_text_line(std::string_view text) {
    print_line_emit({std::string(text)});
}

void PrintDriver::held_line_output() {
    if (const auto released = merger_.flush(frame_mode()))
        print_line_output(*released);
}

void PrintDriver::print_line_output(const PrintLine& line) {
    if (stopped_)
        return;
    if (!shows_preview()) {
        if (!stop_button_)
            stop_button_.emplace(console_);
        if (stop_button_->print_stop_button_check()) {
            // print_stop uses the device, which may not exist yet when the button is pressed
            // before the first line.
            device();
            return print_stop(PrintDevice::State::cancelled);
        }
    }
    // A listing bypasses the page keeper, so this line sets off no heading and no page break.
    if (console_.configuration().mode_letter == listing_mode)
        return line_list(line.text);
    pages_.line_print(device(), line, style_of(line), page_length());
    device_state_check();
}

LineStyle PrintDriver::style_of(const PrintLine& line) const {
    Emphasis emphasis = line.kind == LineKind::coloured  ? Emphasis::colour
                        : line.kind == LineKind::changes ? Emphasis::highlight
                                                         : choices_.emphasis;
    if (emphasis == Emphasis::highlight && !console_.configuration().print_highlighting)
        emphasis = Emphasis::none;
    return {.width = line_width(), .left_margin = choices_.left_margin, .emphasis = emphasis};
}

// True only if the control was listed, which printer_status_check takes as leave to ask no
// printer. The held line goes first, so that the listing keeps the order of the calls.
bool PrintDriver::control_listed(char letter, std::string_view argument) {
    if (console_.configuration().mode_letter != listing_mode || !open_ || stopped_)
        return false;
    held_line_output();
    line_list(std::string{'*', letter}.append(argument));
    return true;
}

void PrintDriver::line_list(std::string_view text) {
    // Each entry gets a line of its own, even one whose carriage control would print over the
    // last; that control is shown as ordinary text in column 1.
    device().line_feed();
    device().text_put(PrintLine().put(1, text), {.width = max_print_width});
    device_state_check();
}

}  // namespace kadro
