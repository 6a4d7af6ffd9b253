/*
 * Prints along two separate paths. Drawings go through one QPrinter that paper(), the dialogs and
 * job_start() share, so the page size set in a dialog reaches the next job, and its output format
 * decides between a printer job and a PDF job. Raw bytes bypass Qt and go to the lpstat and lp
 * commands. A PDF name chosen in a dialog is kept as a member and serves one job, after which
 * job_start() asks again.
 */
#include "platform/qt/qt_printers.h"

#include "platform/qt/drawing_painter.h"
#include "platform/qt/page_dialog.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_print_job.h"

#include <QFileDialog>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include <cmath>

namespace kadro {
namespace {

constexpr int queue_patience_ms = 10'000;
constexpr double points_per_inch = 72;

/// A PDF is printed somewhere else later, so it keeps the border that most printers need.
constexpr double pdf_border_mm = 5;

/// Fonts are measured this large, where rounding to pixels no longer matters.
constexpr int measuring_height = 1000;

// Rounds to the nearest dot; 72 points give printer_dots_per_inch.
int dots_of(double points) {
    return static_cast<int>(std::lround(points * printer_dots_per_inch / points_per_inch));
}

QPageLayout::Orientation orientation_of(bool landscape) {
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

/// What a command of the print system writes, when it succeeds. No shell is involved.
std::optional<QByteArray> queue_command_run(const QString& program, const QStringList& arguments,
                                            std::string_view input = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the output untranslated, since raw_ready() compares its English words.
    environment.insert("LC_ALL", "C");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(queue_patience_ms))
        return std::nullopt;
    process.write(input.data(), static_cast<qint64>(input.size()));
    // Gives the command its end of input. lp reads its bytes from there and would otherwise wait
    // for more until the patience runs out.
    process.closeWriteChannel();
    // Start and finish have 10 s each, so a call can block for about 20 s. A command still running
    // then is killed as the QProcess is destroyed.
    if (!process.waitForFinished(queue_patience_ms) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

/// A print never takes the place of a file of another kind.
QString with_pdf_extension(const QString& file) {
    // plan.PDF stays as it is, while plan.txt becomes plan.txt.pdf.
    return file.endsWith(".pdf", Qt::CaseInsensitive) ? file : file + ".pdf";
}

}  // namespace

QtPrinters::QtPrinters(QWidget* parent, const DialogWords& words)
    : parent_(parent), words_(words) {}

// Defined here because the header only declares QPrinter, and unique_ptr needs the complete type
// to delete it.
QtPrinters::~QtPrinters() = default;

QPrinter& QtPrinters::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Qt falls back to PDF output when it finds no printer, so no device supplies the paper,
        // border and colour.
        if (printer_->outputFormat() == QPrinter::PdfFormat) {
            printer_->setPageSize(QPageSize(QPageSize::A4));
            printer_->setPageMargins(QMarginsF() + pdf_border_mm, QPageLayout::Millimeter);
            printer_->setColorMode(QPrinter::Color);
        }
    }
    return *printer_;
}

Paper QtPrinters::paper(bool landscape) {
    // A copy: asking for the other orientation leaves the printer's own layout alone.
    QPageLayout layout = printer().pageLayout();
    layout.setOrientation(orientation_of(landscape));
    layout.setUnits(QPageLayout::Point);
    const QMarginsF border = layout.margins();
    // The wider border of each pair counts for both sides: 10 points left and 18 right give a
    // border_x of 18 points, in dots.
    return {.width = dots_of(layout.fullRect().width()),
            .height = dots_of(layout.fullRect().height()),
            .border_x = dots_of(std::max(border.left(), border.right())),
            .border_y = dots_of(std::max(border.top(), border.bottom())),
            .colour = printer().colorMode() == QPrinter::Color};
}

FontMeasures QtPrinters::font_measure(const Font& font, std::u32string_view characters) {
    Font enlarged = font;
    enlarged.height = measuring_height;
    const QFontMetricsF metrics(qt_font(enlarged));
    // For a height of 20 the scale is 0.02, so a measured spacing of 1170 becomes 23.4 and the
    // line height 24. Widths stay fractional, so rounding errors don't add up along a line.
    const double scale = static_cast<double>(font.height) / measuring_height;

    FontMeasures measures{.line_height =
                              static_cast<int>(std::ceil(metrics.lineSpacing() * scale))};
    for (const char32_t character : characters)
        measures.widths.push_back(metrics.horizontalAdvance(QString::fromUcs4(&character, 1)) *
                                  scale);
    return measures;
}

// With printers installed, Qt's print dialog asks for everything. Without any, a job needs only a
// file name, and a mere setup gets the page dialog. Cancelling gives nullopt.
std::optional<PrinterDialog> QtPrinters::printer_dialog_run(const PrinterDialog& dialog) {
    printer().setPageOrientation(orientation_of(dialog.landscape));
    pdf_title_ = QString::fromStdString(dialog.pdf_title);

    bool confirmed = false;
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        QPrintDialog choice(&printer(), parent_);
        choice.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
        confirmed = choice.exec() == QDialog::Accepted;
        // Cancelling, or choosing a real printer, also withdraws a file name given earlier.
        pdf_file_is_fresh_ = confirmed && !printer().outputFileName().isEmpty();
        if (pdf_file_is_fresh_)
            pdf_file_ = with_pdf_extension(printer().outputFileName());
    } else if (dialog.starts_job) {
        confirmed = pdf_name_ask();
    } else {
        confirmed = QPageSetupDialog(&printer(), parent_).exec() == QDialog::Accepted;
    }
    if (!confirmed)
        return std::nullopt;
    // Only the orientation is read back; the other fields return as they came.
    PrinterDialog answer = dialog;
    answer.landscape = printer().pageLayout().orientation() == QPageLayout::Landscape;
    return answer;
}

// Offers the last name again. Cancelling keeps that name but leaves it not fresh, so the next PDF
// job asks once more.
bool QtPrinters::pdf_name_ask() {
    QFileDialog dialog(parent_, pdf_title_, pdf_file_, "PDF (*.pdf)");
    // The module asks, naming the file as it stands, once the job knows its name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    file_dialog_prepare(dialog, words_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    pdf_file_is_fresh_ = dialog.exec() == QDialog::Accepted;
    if (pdf_file_is_fresh_)
        pdf_file_ = with_pdf_extension(dialog.selectedFiles().constFirst());
    return pdf_file_is_fresh_;
}

bool QtPrinters::page_dialog_run(const PageDialogTexts& texts, PageOptions& options) {
    return page_setup_dialog_run(parent_, texts, options);
}

std::unique_ptr<PrintJob> QtPrinters::job_start(const PrintJobTexts& texts) {
    if (printer().outputFormat() != QPrinter::PdfFormat)
        return printer_job_create(parent_, texts, printer());
    // A name just given in printer_dialog_run() is not asked for twice. Cancelling here means no
    // job, told by a null pointer.
    if (!pdf_file_is_fresh_ && !pdf_name_ask())
        return nullptr;
    pdf_file_is_fresh_ = false;
    return pdf_job_create(parent_, texts, printer().pageLayout().pageSize(), pdf_file_);
}

// Without a default printer lpstat can still succeed, but its line then starts with "no", so the
// text is tested as well as the exit code.
bool QtPrinters::raw_ready() {
    const auto answer = queue_command_run("lpstat", {"-d"});
    return answer && answer->startsWith("system default destination");
}

// True means that lp accepted the bytes into the queue, not that they are on paper.
bool QtPrinters::raw_print(std::string_view bytes) {
    return queue_command_run("lp", {"-s", "-o", "raw"}, bytes).has_value();
}

}  // namespace kadro
