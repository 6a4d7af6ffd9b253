// The dialog "Definir página" of the graphic printer.
#pragma once

#include "platform/printers.h"

class QWidget;

namespace kadro {

/// Leaves the values in `options` as the dialog last showed them; true for OK.
bool page_setup_dialog_run(QWidget* parent, const PageDialogTexts& texts, PageOptions& options);

}  // namespace kadro
