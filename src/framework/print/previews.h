// The two ways of printing to the screen: as characters, and as the graphic printer's pages.
#pragma once

#include <string>
#include <vector>

#include "framework/print/page_device.h"

namespace kadro {

/// The window of a preview. It stays open while the caller shows its progress elsewhere, and a
/// screen of the caller that closes it only hides the page until the preview goes on.
class PreviewWindow {
public:
    explicit PreviewWindow(Console& console);
    PreviewWindow(const PreviewWindow&) = delete;
    ~PreviewWindow();

    /// Inside the frame.
    static int height(const Console& console);
    static int width(const Console& console);
    /// A page leaves the window's last line to the prompt that waits for Enter.
    static int page_height(const Console& console) { return height(console) - 1; }

    /// Rows and columns count from 1 inside the frame.
    void text_show(std::string_view text, int row, int column, char colour_code);
    /// Fills the window with the colour of plain text.
    void paper_show();
    void drawing_show(Drawing drawing);

    /// Waits for a key and empties the window; false for Escape.
    bool page_wait();

private:
    struct Shown {
        std::string text;
        int row;
        int column;
        char colour_code;
    };

    void open();
    /// Opens the window again, with the page so far, when it has been closed meanwhile.
    void reopen();
    void draw(std::string_view text, int row, int column, char colour_code);
    void paper_draw();

    Console& console_;
    bool paper_ = false;
    std::vector<Shown> page_;  ///< the texts of the page, in the order shown
};

/// The destination CON.
class CharacterPreview : public PrintDevice {
public:
    explicit CharacterPreview(Console& console) : console_(console), window_(console) {}

    void text_put(const PrintLine& line, const LineStyle& style) override;
    void line_feed() override { ++row_; }
    void form_feed() override;
    void finish() override { form_feed(); }

private:
    Console& console_;
    PreviewWindow window_;
    int row_ = 1;
    bool has_text_ = false;
};

/// Shows each page as wide as the window, in as many pieces as that takes.
class PagePreview : public PageDevice {
public:
    PagePreview(Console& console, const GraphicPrinter& printer)
        : PageDevice(printer), console_(console), window_(console) {}

    void finish() override { form_feed(); }

private:
    void page_deliver(std::span<const PageRow> rows, const PageStyle& style) override;

    Console& console_;
    PreviewWindow window_;
};

}  // namespace kadro
