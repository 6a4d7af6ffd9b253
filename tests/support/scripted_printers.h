// Printers that keep what they are given. Their dialogs answer at once, as the test has arranged.
#pragma once

#include "platform/printers.h"
#include "support/screen_text.h"

#include <deque>
#include <functional>

namespace kadro {

/// The paper is A4. Every character is 0.6 of its font's height wide.
class ScriptedPrinters : public Printers {
public:
    /// The pages of all finished jobs of the graphic printer.
    std::vector<Drawing> pages;
    std::vector<std::string> raw_jobs;
    int printer_dialogs_run = 0;
    int page_dialogs_run = 0;

    bool printer_dialog_confirmed = true;
    bool has_colour = true;
    bool has_queue = true;
    /// Plays the user of the page set-up dialog; without it, that is confirmed as it opened.
    std::function<bool(PageOptions&)> page_dialog;
    /// The next job fails at its end, or is cancelled once it has this many pages.
    bool next_job_fails = false;
    std::optional<std::size_t> next_job_cancelled_after;
    /// No printer is installed, and each job is a PDF under the next of these names; with none
    /// left, the user cancels the name. Its bytes are "%PDF" and the texts of its pages.
    bool prints_pdf = false;
    std::deque<Path> pdf_names;

    /// The texts of a page, counted from 1: a line for each height, a blank between the texts.
    ScreenText page_text(int number) const;
    /// The texts of all pages, with a form feed behind each.
    ScreenText text() const;

    Paper paper(bool landscape) override;
    FontMeasures font_measure(const Font& font, std::u32string_view characters) override;
    std::optional<PrinterDialog> printer_dialog_run(const PrinterDialog& dialog) override;
    bool page_dialog_run(const PageDialogTexts& texts, PageOptions& options) override;
    std::unique_ptr<PrintJob> job_start(const PrintJobTexts& texts) override;
    bool raw_ready() override { return has_queue; }
    bool raw_print(std::string_view bytes) override;
};

}  // namespace kadro
