// Jobs of the graphic printer: to a printer or to a PDF file, with a box to cancel them.
#pragma once

#include "platform/printers.h"

class QPageSize;
class QPrinter;
class QString;
class QWidget;

namespace kadro {

std::unique_ptr<PrintJob> printer_job_create(QWidget* parent, const PrintJobTexts& texts,
                                             QPrinter& printer);

/// The file is replaced only when the job has finished and all of it is on the disk.
std::unique_ptr<PrintJob> pdf_job_create(QWidget* parent, const PrintJobTexts& texts,
                                         const QPageSize& paper, const QString& file);

}  // namespace kadro
