#include "support/scripted_printers.h"

#include <map>
#include <utility>

namespace kadro {
namespace {

class ScriptedJob : public PrintJob {
public:
    explicit ScriptedJob(ScriptedPrinters& printers)
        : printers_(printers), fails_(std::exchange(printers.next_job_fails, false)),
          cancelled_after_(std::exchange(printers.next_job_cancelled_after, std::nullopt)) {}

    bool page_print(const Drawing& page) override {
        pages_.push_back(page);
        return true;
    }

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
    std::vector<Drawing> pages_;
};

}  // namespace

ScreenText ScriptedPrinters::page_text(int number) const {
    std::map<int, std::string> lines;
    for (const Shape& shape : pages.at(number - 1).shapes) {
        if (const auto* text = std::get_if<TextShape>(&shape)) {
            std::string& line = lines[text->box.y];
            line += line.empty() ? text->text : ' ' + text->text;
        }
    }
    ScreenText page;
    for (const auto& [y, line] : lines)
        page.append(line).append("\n");
    return page;
}

ScreenText ScriptedPrinters::text() const {
    ScreenText all;
    for (int number = 1; number <= std::ssize(pages); ++number)
        all.append(page_text(number)).append("\f");
    return all;
}

Paper ScriptedPrinters::paper(bool landscape) {
    Paper a4{.width = 2480, .height = 3508, .border_x = 50, .border_y = 50, .colour = has_colour};
    if (landscape)
        std::swap(a4.width, a4.height);
    return a4;
}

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
    return !page_dialog || page_dialog(options);
}

std::unique_ptr<PrintJob> ScriptedPrinters::job_start(const PrintJobTexts&) {
    return std::make_unique<ScriptedJob>(*this);
}

bool ScriptedPrinters::raw_print(std::string_view bytes) {
    if (has_queue)
        raw_jobs.emplace_back(bytes);
    return has_queue;
}

}  // namespace kadro
