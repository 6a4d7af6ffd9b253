#include "platform/qt/qt_dialogs.h"

#include "platform/qt/drawing_painter.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace kadro {

BoxButton QtDialogs::message_box_run(const MessageBox& request) {
    // A question has no icon; a notice has the exclamation mark.
    QMessageBox box(request.is_question ? QMessageBox::NoIcon : QMessageBox::Warning,
                    QString::fromStdString(request.caption), QString::fromStdString(request.text),
                    QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);

    // With these roles Qt takes neither answer to a question for Escape.
    std::map<const QAbstractButton*, BoxButton> buttons;
    const auto add = [&](BoxButton button, const char* label, QMessageBox::ButtonRole role) {
        QPushButton* const widget = box.addButton(label, role);
        buttons[widget] = button;
        if (button == request.preset)
            box.setDefaultButton(widget);
    };
    if (request.is_question) {
        add(BoxButton::yes, "&Sim", QMessageBox::AcceptRole);
        add(BoxButton::no, "&Não", QMessageBox::AcceptRole);
    } else {
        add(BoxButton::ok, "OK", QMessageBox::AcceptRole);
    }
    if (request.has_cancel)
        add(BoxButton::cancel, "&Cancelar", QMessageBox::RejectRole);

    box.exec();
    const auto clicked = buttons.find(box.clickedButton());
    return clicked != buttons.end() ? clicked->second : BoxButton::cancel;
}

std::optional<Path> QtDialogs::file_choose(const FileDialog& request) {
    const QString extension = QString::fromStdString(request.extension);
    QFileDialog dialog(parent_, QString::fromStdString(request.title),
                       QFile::decodeName(request.preset.parent_path().c_str()), "*." + extension);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    // Also for reading any name may be given: the module tells of a missing file, and may create
    // it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(request.for_writing ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, request.for_writing ? "&Gravar" : "&Abrir");
    dialog.setDefaultSuffix(extension);
    dialog.selectFile(QFile::decodeName(request.preset.filename().c_str()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

std::optional<Font> QtDialogs::font_choose(const Font& preset) {
    constexpr double tenths_per_point = 10;
    constexpr double default_point_size = 12;
    QFont initial = qt_font(preset);
    initial.setPointSizeF(preset.height > 0 ? preset.height / tenths_per_point
                                            : default_point_size);
    // The dialog finds only an installed face, and not the one that stands in for a default.
    initial.setFamilies({QFontInfo(initial).family()});
    QFontDialog dialog(parent_);
    dialog.setWindowTitle("Tipo de letra");
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::MonospacedFonts, preset.fixed_pitch);
    dialog.setCurrentFont(initial);  // It fills the list of faces, so it follows the options.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    return Font{.face = chosen.family().toStdString(),
                .height = qRound(chosen.pointSizeF() * tenths_per_point),
                .weight = chosen.weight(),
                .fixed_pitch = QFontInfo(chosen).fixedPitch()};
}

}  // namespace kadro
