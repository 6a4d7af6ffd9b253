/*
 * Gathers printed lines into the rows of a page and turns each finished page into a drawing for a
 * print job. text_put fills the last row, line_feed adds a row below it, and form_feed takes the
 * rows away and hands them to page_deliver, which a derived device implements. Once state_ is no
 * longer working, later pages are dropped. finish has to come last, since it sends the page still
 * being filled before it ends the job.
 */
#include "framework/print/page_device.h"

#include <algorithm>
#include <utility>

#include "data_format/code_page.h"
#include "framework/console.h"
#include "framework/files/whole_file.h"
#include "framework/print/messages.h"
#include "framework/print/replace_question.h"

namespace kadro {
namespace {

constexpr std::string_view document_name = "zo-Software Print Output";

/// A control character ends the text of a line.
std::string_view drawable(std::string_view text) {
    // Compared as unsigned: where char is signed, characters from 128 up would be negative and end
    // the text.
    return {text.begin(), std::ranges::find_if(text, [](unsigned char character) {
                return character <= '\r' || character == '\x1A';
            })};
}

}  // namespace

PageRow& PageDevice::current_row() {
    // No rows means a new page, the only moment at which the style is read.
    if (rows_.empty()) {
        style_ = {.metrics = printer_.metrics(),
                  .graphic_symbols = printer_.setup().options.graphic_symbols,
                  .colour = printer_.prints_in_colour(),
                  .picture = printer_.picture};
        rows_.push_back({.height = style_.metrics.line_height});
    }
    return rows_.back();
}

void PageDevice::text_put(const PrintLine& line, const LineStyle& style) {
    if (line.printed().empty())
        return;
    // A function and not a value, because style_ is right only after current_row has run, and a
    // form feed may bring another style.
    const auto height = [&] {
        const bool large = line.kind == LineKind::band && style_.graphic_symbols;
        return large ? style_.metrics.band_height : style_.metrics.line_height;
    };
    // Only a row without text moves to the next page; one that is being overprinted stays. With
    // 1000 printable dots, a row at 980 that is 33 high would end at 1013, so it moves.
    if (const PageRow& row = current_row();
        row.lines.empty() && row.top + height() > style_.metrics.printable.height)
        form_feed();

    PageRow& row = current_row();
    row.height = std::max(row.height, height());
    PrintLine& kept = row.lines.emplace_back(PageLine{line, style.emphasis}).line;
    kept.text =
        line.carriage() +
        std::string(drawable(line.printed(std::min(style.width, style_.metrics.chars_per_line))));
}

void PageDevice::line_feed() {
    // Read before push_back, which may move the rows in memory.
    const int top = current_row().bottom();
    rows_.push_back({.top = top, .height = style_.metrics.line_height});
}

void PageDevice::form_feed() {
    std::vector<PageRow> rows = std::exchange(rows_, {});
    while (!rows.empty() && rows.back().lines.empty())
        rows.pop_back();
    if (!rows.empty() && state_ == State::working)
        page_deliver(rows, style_);
}

bool PageDevice::has_room(int lines) const {
    // Without rows, style_ still belongs to the page before, so its metrics are not used.
    return rows_.empty() || rows_.back().bottom() + lines * style_.metrics.line_height <=
                                style_.metrics.printable.height;
}

PrintJobDevice::PrintJobDevice(Console& console, const GraphicPrinter& printer)
    : PageDevice(printer), files_(console.platform().files()) {
    const PrintJobTexts texts{.document_name = std::string(document_name),
                              .progress = to_utf8(console.message_line(print_msg::job_box)),
                              .cancel = to_utf8(console.message_line(print_msg::job_box, {}, 2))};
    job_ = console.platform().printers().job_start(texts);
    if (!job_)
        state_ = State::failed;
    // A name that cannot take the file, or a No to replacing one, asks for another name before
    // anything is drawn; giving none up ends the print.
    while (job_ && job_->pdf_file() && !print_file_accepted(console, *job_->pdf_file())) {
        job_ = console.platform().printers().job_start(texts);
        if (!job_)
            state_ = State::cancelled;
    }
}

void PrintJobDevice::page_deliver(std::span<const PageRow> rows, const PageStyle& style) {
    const PageMetrics& metrics = style.metrics;
    Drawing page{.width = metrics.paper.width, .height = metrics.paper.height};
    rows_draw(page, rows, style, {metrics.printable.x, metrics.printable.y});
    // job_ is set here: without a job the constructor leaves the working state, and form_feed then
    // delivers nothing.
    if (!job_->page_print(page))
        state_ = State::failed;
    else if (job_->cancelled())
        state_ = State::cancelled;
}

void PrintJobDevice::finish() {
    // Sending the last page may itself fail or be cancelled, so the state is checked afterwards.
    form_feed();
    if (state_ != State::working)
        return;
    if (!job_->finish()) {
        state_ = State::failed;
        return;
    }
    if (const std::optional<Path> file = job_->pdf_file()) {
        const std::string document = job_->pdf_document();
        if (!file_save(files_, *file, document))
            file_failure_set(*file, document.size());
    }
}

}  // namespace kadro
