// The graphic printer as a destination: lines are gathered into pages, and those sent to a job.
#pragma once

#include "framework/print/page.h"
#include "framework/print/print_device.h"

namespace kadro {

class PageDevice : public PrintDevice {
public:
    void text_put(const PrintLine& line, const LineStyle& style) override;
    void line_feed() override;
    /// An empty page is not delivered.
    void form_feed() override;
    bool has_room(int lines) const override;

protected:
    explicit PageDevice(const GraphicPrinter& printer) : printer_(printer) {}

private:
    virtual void page_deliver(std::span<const PageRow> rows, const PageStyle& style) = 0;
    PageRow& current_row();

    const GraphicPrinter& printer_;
    PageStyle style_;
    std::vector<PageRow> rows_;
};

class PrintJobDevice : public PageDevice {
public:
    PrintJobDevice(Console& console, const GraphicPrinter& printer);

    void finish() override;

private:
    void page_deliver(std::span<const PageRow> rows, const PageStyle& style) override;

    Files& files_;
    std::unique_ptr<PrintJob> job_;
};

}  // namespace kadro
