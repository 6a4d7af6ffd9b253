// The graphic printer as the user has set it up, and the dialogs that change that.
#pragma once

#include <optional>

#include "framework/print/page_metrics.h"
#include "platform/window.h"

namespace kadro {

class Console;

/// Stretched over lines and columns of the page, which count from 1.
struct PagePicture {
    std::shared_ptr<const Bitmap> bitmap;
    CellArea area;
};

class GraphicPrinter {
public:
    explicit GraphicPrinter(Console& console) : console_(console) {}

    const PageSetup& setup() const { return setup_; }
    void setup_set(PageSetup setup);
    void path_set(bool graphic) { setup_.graphic_path = graphic; }
    const PageMetrics& metrics() const;
    /// The set-up asks for colour and the printer has it.
    bool prints_in_colour() const;

    /// The user has been through the printer dialog.
    bool is_chosen() const { return chosen_; }
    /// False when cancelled.
    bool printer_dialog_run(bool starts_job);
    /// The first time ever, fits the font to 80 columns and 66 lines.
    void font_fit_once();
    void printer_font_choose();
    void page_setup_dialog_run();

    std::optional<PagePicture> picture;

private:
    Console& console_;
    PageSetup setup_;
    mutable std::optional<PageMetrics> metrics_;  ///< computed when first asked for
    bool chosen_ = false;
};

}  // namespace kadro
