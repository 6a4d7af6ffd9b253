/*
 * Plays the printers without any device. A job gathers its drawings by itself and hands them to
 * the printers only when it finishes well, so a test sees the pages of finished jobs. For reading,
 * a page is reduced to its texts, grouped into lines by their height on the paper.
 */
#include "support/scripted_printers.h"

#include <map>
#include <utility>

namespace kadro {
namespace {

ScreenText pages_text(const std::vector<Drawing>& pages);

class ScriptedJob : public PrintJob {
public:
    // Takes the arranged failure and cancellation and clears them in the printers, so they hit
    // this job and not the one after it.
    ScriptedJob(ScriptedPrinters& printers, std::optional<Path> pdf_file)
        : printers_(printers), fails_(std::exchange(printers.next_job_fails, false)),
          cancelled_after_(std::exchange(printers.next_job_cancelled_after, std::nullopt)),
          pdf_file_(std::move(pdf_file)) {}

    std::optional<Path> pdf_file() const override { return pdf_file_; }
    std::string pdf_document() override { return "%PDF" + pages_text(pages_); }

    bool page_print(const Drawing& page) override {
        pages_.push_back(page);
        return true;
    }

    // With a limit of 2 this turns true once the second page is in; with 0 it is true before the
    // first page. Without a limit it stays false.
    bool cancelled() override { return cancelled_after_ && pages_.size() >= *cancelled_after_; }

    bool finish() override {
        if (!fails_)
            printers_.pages.insert(printers_.pages.end(), pages_.begin(), pages_.end());
        return !fails_;
    }

private:
    ScriptedPrinters& printers_;
    bool fails_;
    std::optional<std::size_t> cancelled_after_;
    std::optional<Path> pdf_file_;
    std::vector<Drawing> pages_;
};

// The map sorts the lines by y, whatever the order of drawing. Texts with exactly the same y share
// a line in the order drawn, not by x: "5A" at 100, "Turma" at 40 and "1996" at 100 give "Turma",
// then "5A 1996".
ScreenText page_text_of(const Drawing& page) {
    std::map<int, std::string> lines;
    for (const Shape& shape : page.shapes) {
        if (const auto* text = std::get_if<TextShape>(&shape)) {
            std::string& line = lines[text->box.y];
            line += line.empty() ? text->text : ' ' + text->text;
        }
    }
    ScreenText text;
    for (const auto& [y, line] : lines)
        text.append(line).append("\n");
    return text;
}

ScreenText pages_text(const std::vector<Drawing>& pages) {
    ScreenText all;
    for (const Drawing& page : pages)
        all.append(page_text_of(page)).append("\f");
    return all;
}

}  // namespace

ScreenText ScriptedPrinters::page_text(int number) const {
    return page_text_of(pages.at(number - 1));
}

ScreenText ScriptedPrinters::text() const {
    return pages_text(pages);
}

Paper ScriptedPrinters::paper(bool landscape) {
    Paper a4{.width = 2480, .height = 3508, .border_x = 50, .border_y = 50, .colour = has_colour};
    if (landscape)
        std::swap(a4.width, a4.height);
    return a4;
}

// Depends on the height alone, so layouts come out the same on any machine: a height of 40 gives
// lines of 46 and characters 24 wide.
FontMeasures ScriptedPrinters::font_measure(const Font& font, std::u32string_view characters) {
    return {.line_height = font.height * 23 / 20,
            .widths = std::vector(characters.size(), font.height * 0.6)};
}

std::optional<PrinterDialog> ScriptedPrinters::printer_dialog_run(const PrinterDialog& dialog) {
    ++printer_dialogs_run;
    return printer_dialog_confirmed ? std::optional(dialog) : std::nullopt;
}

bool ScriptedPrinters::page_dialog_run(const PageDialogTexts&, PageOptions& options) {
    ++page_dialogs_run;
    // The callback changes the options in place, and its result says whether the dialog was
    // confirmed.
    return !page_dialog || page_dialog(options);
}

// A null job means that the user cancelled the file name. The settings for the next job then stay
// in place, since only the constructor of a job takes them.
std::unique_ptr<PrintJob> ScriptedPrinters::job_start(const PrintJobTexts&) {
    if (!prints_pdf)
        return std::make_unique<ScriptedJob>(*this, std::nullopt);
    if (pdf_names.empty())
        return nullptr;
    Path name = pdf_names.front();
    pdf_names.pop_front();
    return std::make_unique<ScriptedJob>(*this, std::move(name));
}

bool ScriptedPrinters::raw_print(std::string_view bytes) {
    if (has_queue)
        raw_jobs.emplace_back(bytes);
    return has_queue;
}

}  // namespace kadro
