#include "platform/qt/qt_print_job.h"

#include "platform/qt/drawing_painter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>

namespace kadro {
namespace {

/// A job that is over sooner shows no box.
constexpr int box_delay_ms = 300;

class PaintedJob : public PrintJob {
public:
    bool page_print(const Drawing& page) override {
        box_show();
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
        return box_ && box_->wasCanceled();
    }

protected:
    PaintedJob(QWidget* parent, const PrintJobTexts& texts) : parent_(parent), texts_(texts) {}

    /// Only once a page is printed, so that no question of the module before it stands behind
    /// the box, and only from the job's own calls: shown by a timer, it could come up in the
    /// middle of a question that the print asks, over it and keeping the answer out.
    void box_show() {
        if (!box_) {
            box_ = std::make_unique<QProgressDialog>(QString::fromStdString(texts_.progress),
                                                     QString::fromStdString(texts_.cancel), 0, 0,
                                                     parent_);
            box_->setWindowTitle(QString::fromStdString(texts_.progress));
            box_->setWindowModality(Qt::WindowModal);
            box_->reset();  // which stops the timer that would show the box by itself
            running_.start();
        }
        if (!box_->isVisible() && running_.hasExpired(box_delay_ms))
            box_->show();
    }

    virtual QPagedPaintDevice& device() = 0;

    QPainter painter_;

private:
    QWidget* parent_;
    PrintJobTexts texts_;
    std::unique_ptr<QProgressDialog> box_;
    QElapsedTimer running_;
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
        box_show();
        pages_.push_back(page);
        return true;
    }

    bool finish() override {
        box_show();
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

/// The document is built in memory and handed to the caller, who writes the file.
class PdfJob : public PaintedJob {
public:
    PdfJob(QWidget* parent, const PrintJobTexts& texts, const QPageSize& paper, const QString& file)
        : PaintedJob(parent, texts), file_(QFile::encodeName(file).toStdString()) {
        document_.open(QIODevice::WriteOnly);
        writer_.setTitle(QString::fromStdString(texts.document_name));
        writer_.setResolution(printer_dots_per_inch);
        writer_.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, {}));
    }

    ~PdfJob() override {
        if (painter_.isActive())
            painter_.end();
    }

    bool finish() override { return !painter_.isActive() || painter_.end(); }

    std::optional<Path> pdf_file() const override { return file_; }
    std::string pdf_document() override { return document_.data().toStdString(); }

private:
    QPagedPaintDevice& device() override { return writer_; }

    Path file_;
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
