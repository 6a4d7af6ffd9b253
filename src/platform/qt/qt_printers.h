// The printers of the desktop: Qt's for drawings, and the print queue's own commands for bytes.
#pragma once

#include "platform/dialogs.h"
#include "platform/printers.h"

#include <QString>

class QPrinter;
class QWidget;

namespace kadro {

class QtPrinters : public Printers {
public:
    QtPrinters(QWidget* parent, const DialogWords& words);
    ~QtPrinters() override;

    Paper paper(bool landscape) override;
    FontMeasures font_measure(const Font& font, std::u32string_view characters) override;
    std::optional<PrinterDialog> printer_dialog_run(const PrinterDialog& dialog) override;
    bool page_dialog_run(const PageDialogTexts& texts, PageOptions& options) override;
    std::unique_ptr<PrintJob> job_start(const PrintJobTexts& texts) override;
    bool raw_ready() override;
    bool raw_print(std::string_view bytes) override;

private:
    /// Made on first use, since looking for printers can take seconds.
    QPrinter& printer();
    bool pdf_name_ask();

    QWidget* parent_;
    const DialogWords& words_;
    std::unique_ptr<QPrinter> printer_;
    QString pdf_title_;
    QString pdf_file_ = "impressao.pdf";
    bool pdf_file_is_fresh_ = false;  ///< named by the user, and no job has been written to it
};

}  // namespace kadro
