#include "framework/print/graphic_printer.h"

#include <algorithm>
#include <utility>

#include "data_format/code_page.h"
#include "framework/console.h"
#include "framework/print/messages.h"
#include "framework/print/page_keeper.h"
#include "platform/dialogs.h"

namespace kadro {
namespace {

constexpr int tenths_of_point_per_inch = 720;
constexpr int first_font_size = 100;
constexpr int smallest_font_height = 8;
constexpr int largest_stored_number = 999;
constexpr int widest_margin = 99;

std::vector<std::string> labels_of(Console& console, int message, int first_line, int count) {
    std::vector<std::string> labels;
    for (int line = first_line; line < first_line + count; ++line)
        labels.push_back(to_utf8(console.message_line(message, {}, line)));
    return labels;
}

PageDialogTexts page_dialog_texts(Console& console) {
    using namespace print_msg;
    return {.title = to_utf8(console.message_line(page_dialog_title)),
            .margins_title = to_utf8(console.message_line(page_dialog_margins)),
            .margins = labels_of(console, page_dialog_margins, 2, 4),
            .pitch_title = to_utf8(console.message_line(page_dialog_pitches)),
            .pitches = labels_of(console, page_dialog_pitches, 2, 3),
            .switches = labels_of(console, page_dialog_switches, 1, 3)};
}

Margins bounded(Margins margins, const Margins& least) {
    for (const auto side : {&Margins::left, &Margins::right, &Margins::top, &Margins::bottom})
        margins.*side = std::min(std::max(margins.*side, least.*side), widest_margin);
    return margins;
}

int font_height_bounded(int height) {
    return std::clamp(height, smallest_font_height, largest_stored_number);
}

}  // namespace

void GraphicPrinter::setup_set(PageSetup setup) {
    setup_ = std::move(setup);
    metrics_.reset();
}

const PageMetrics& GraphicPrinter::metrics() const {
    if (!metrics_)
        metrics_ = page_metrics_compute(console_.platform().printers(), setup_);
    return *metrics_;
}

bool GraphicPrinter::prints_in_colour() const {
    return setup_.options.colour && metrics().paper.colour;
}

bool GraphicPrinter::printer_dialog_run(bool starts_job) {
    const auto answer = console_.platform().printers().printer_dialog_run(
        {.starts_job = starts_job && !setup_.options.on_screen,
         .landscape = setup_.landscape,
         .pdf_title = to_utf8(console_.message_line(print_msg::pdf_title))});
    if (!answer)
        return false;
    chosen_ = true;
    setup_.landscape = answer->landscape;
    metrics_.reset();
    return true;
}

void GraphicPrinter::font_fit_once() {
    if (setup_.font_height != 0)
        return;
    const int columns = metrics().chars_per_line;
    const int lines = metrics().lines_per_page;
    int height = default_font_height;
    if (lines < usual_page_length)
        height = height * (lines + 1) / (usual_page_length + 1);
    else if (columns < usual_line_width)
        height = height * (columns + 1) / (usual_line_width + 1);
    setup_.font_height = font_height_bounded(height);
    setup_.font_size = first_font_size;
    if (const auto face = language_printer_face())
        setup_.font_face = *face;
    metrics_.reset();
}

void GraphicPrinter::printer_font_choose() {
    Font preset = printer_font_of(setup_);
    preset.height = preset.height * tenths_of_point_per_inch / printer_dots_per_inch;
    const std::optional<Font> font = console_.platform().dialogs().font_choose(preset);
    if (!font)
        return;
    setup_.font_face = from_utf8(font->face);
    setup_.font_size = std::clamp(font->height, 0, largest_stored_number);
    setup_.font_height = font_height_bounded(
        (setup_.font_size * printer_dots_per_inch + tenths_of_point_per_inch / 2) /
        tenths_of_point_per_inch);
    metrics_.reset();
}

void GraphicPrinter::page_setup_dialog_run() {
    const Margins least = metrics().least_margins;
    PageOptions options = setup_.options;
    options.margins = bounded(options.margins, least);
    if (console_.platform().printers().page_dialog_run(page_dialog_texts(console_), options)) {
        options.margins = bounded(options.margins, least);
    } else {  // The check boxes take effect at once; only margins and pitch wait for OK.
        options.margins = setup_.options.margins;
        options.pitch = setup_.options.pitch;
    }
    setup_.options = options;
    metrics_.reset();
}

}  // namespace kadro
