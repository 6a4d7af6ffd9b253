// Message boxes, and the dialogs for files and fonts.
#pragma once

#include "platform/dialogs.h"

class QFileDialog;
class QWidget;

namespace kadro {

/// Qt's own file dialog with our labels, wide enough that its columns show their values whole.
void file_dialog_prepare(QFileDialog& dialog);

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    BoxButton message_box_run(const MessageBox& box) override;
    std::optional<Path> file_choose(const FileDialog& dialog) override;
    std::optional<Font> font_choose(const Font& preset) override;

private:
    QWidget* parent_;
};

}  // namespace kadro
