#include "platform/qt/qt_print_job.h"

#include "platform/qt/drawing_painter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>

namespace kadro {
namespace {

/// A job that is over sooner shows no box.
constexpr int box_delay_ms = 300;

class PaintedJob : public PrintJob {
public:
    bool page_print(const Drawing& page) override {
        QPagedPaintDevice& target = device();
        target.setPageOrientation(page.width > page.height ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
        if (!(painter_.isActive() ? target.newPage() : painter_.begin(&target)))
            return false;
        drawing_paint(painter_, page, target.pageLayout().fullRectPixels(target.logicalDpiX()));
        return true;
    }

    bool cancelled() override {
        QCoreApplication::processEvents();
        return box_.wasCanceled();
    }

protected:
    PaintedJob(QWidget* parent, const PrintJobTexts& texts)
        : box_(QString::fromStdString(texts.progress), QString::fromStdString(texts.cancel), 0, 0,
               parent) {
        box_.setWindowTitle(QString::fromStdString(texts.progress));
        box_.setWindowModality(Qt::WindowModal);
        box_.setMinimumDuration(box_delay_ms);
        box_.setValue(0);
    }

    virtual QPagedPaintDevice& device() = 0;

    QPainter painter_;

private:
    QProgressDialog box_;
};

class PrinterJob : public PaintedJob {
public:
    PrinterJob(QWidget* parent, const PrintJobTexts& texts, QPrinter& printer)
        : PaintedJob(parent, texts), printer_(printer) {
        printer.setDocName(QString::fromStdString(texts.document_name));
        printer.setFullPage(true);
    }

    /// A job that has begun cannot be taken back from the queue, so the pages wait for the end.
    bool page_print(const Drawing& page) override {
        pages_.push_back(page);
        return true;
    }

    bool finish() override {
        for (const Drawing& page : pages_)
            if (!PaintedJob::page_print(page))
                return false;
        return pages_.empty() || (painter_.end() && printer_.printerState() != QPrinter::Error);
    }

private:
    QPagedPaintDevice& device() override { return printer_; }

    QPrinter& printer_;
    std::vector<Drawing> pages_;
};

/// Qt's own PDF output does not report a failed write, so the document is built in memory.
class PdfJob : public PaintedJob {
public:
    PdfJob(QWidget* parent, const PrintJobTexts& texts, const QPageSize& paper, const QString& file)
        : PaintedJob(parent, texts), file_(file) {
        document_.open(QIODevice::WriteOnly);
        writer_.setTitle(QString::fromStdString(texts.document_name));
        writer_.setResolution(printer_dots_per_inch);
        writer_.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, {}));
    }

    ~PdfJob() override {
        if (painter_.isActive())
            painter_.end();
    }

    bool finish() override {
        if (!painter_.isActive())
            return true;
        return painter_.end() && file_.open(QIODevice::WriteOnly) &&
               file_.write(document_.data()) == document_.data().size() && file_.commit();
    }

private:
    QPagedPaintDevice& device() override { return writer_; }

    QSaveFile file_;
    QBuffer document_;
    QPdfWriter writer_{&document_};
};

}  // namespace

std::unique_ptr<PrintJob> printer_job_create(QWidget* parent, const PrintJobTexts& texts,
                                             QPrinter& printer) {
    return std::make_unique<PrinterJob>(parent, texts, printer);
}

std::unique_ptr<PrintJob> pdf_job_create(QWidget* parent, const PrintJobTexts& texts,
                                         const QPageSize& paper, const QString& file) {
    return std::make_unique<PdfJob>(parent, texts, paper, file);
}

}  // namespace kadro
