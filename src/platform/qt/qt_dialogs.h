// Message boxes, and the dialogs for files and fonts.
#pragma once

#include "platform/dialogs.h"

class QFileDialog;
class QWidget;

namespace kadro {

/// Qt's own file dialog with our words, wide enough that its columns show their values whole.
void file_dialog_prepare(QFileDialog& dialog, const DialogWords& words);

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void words_set(const DialogWords& words) override { words_ = words; }
    /// The printer's file dialog speaks with the same words.
    const DialogWords& words() const { return words_; }

    BoxButton message_box_run(const MessageBox& box) override;
    std::optional<Path> file_choose(const FileDialog& dialog) override;
    std::optional<Font> font_choose(const Font& preset) override;

private:
    QWidget* parent_;
    DialogWords words_;
};

}  // namespace kadro
