#include "platform/qt/qt_dialogs.h"

#include "platform/qt/drawing_painter.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include <map>

namespace kadro {

BoxButton QtDialogs::message_box_run(const MessageBox& request) {
    // A question has no icon; a notice has the exclamation mark.
    QMessageBox box(request.is_question ? QMessageBox::NoIcon : QMessageBox::Warning,
                    QString::fromStdString(request.caption), QString::fromStdString(request.text),
                    QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    // A short text makes a box so narrow that the desktop cuts its title, the name of the program.
    if (auto* const grid = qobject_cast<QGridLayout*>(box.layout())) {
        // Pixels of the title bar that the window manager keeps for its buttons and frame: room
        // for three buttons, as the common desktops draw them.
        constexpr int title_bar_buttons = 140;
        QFont title_font = box.font();
        title_font.setBold(true);
        const int title_width =
            QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + title_bar_buttons;
        grid->addItem(new QSpacerItem(title_width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }

    // With these roles Qt takes neither answer to a question for Escape.
    std::map<const QAbstractButton*, BoxButton> buttons;
    const auto add = [&](BoxButton button, const std::string& label, QMessageBox::ButtonRole role) {
        QPushButton* const widget = box.addButton(QString::fromStdString(label), role);
        buttons[widget] = button;
        if (button == request.preset)
            box.setDefaultButton(widget);
    };
    if (request.is_question) {
        add(BoxButton::yes, words_.yes, QMessageBox::AcceptRole);
        add(BoxButton::no, words_.no, QMessageBox::AcceptRole);
    } else {
        add(BoxButton::ok, words_.ok, QMessageBox::AcceptRole);
    }
    if (request.has_cancel)
        add(BoxButton::cancel, words_.cancel, QMessageBox::RejectRole);

    box.exec();
    const auto clicked = buttons.find(box.clickedButton());
    return clicked != buttons.end() ? clicked->second : BoxButton::cancel;
}

namespace {

/// The columns that the desktop words in its own language: the kind and the date of a file.
class FileColumns : public QIdentityProxyModel {
public:
    FileColumns(const DialogWords& words, QObject* parent)
        : QIdentityProxyModel(parent), folder_(QString::fromStdString(words.folder)),
          file_(QString::fromStdString(words.file)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        enum Column { kind = 2, changed = 3 };
        const auto* const files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == kind)
            return files->isDir(file) ? folder_
                                      : file_ + ' ' + files->fileInfo(file).suffix().toUpper();
        if (index.column() == changed)
            return files->lastModified(file).toString("dd.MM.yyyy hh:mm");
        return QIdentityProxyModel::data(index, role);
    }

private:
    QString folder_;
    QString file_;
};

/// Icons and kinds that go by the name alone. The desktop's own would read the first bytes of every
/// file in the folder, and a program lets go of the lock of its hold when it closes the lock file.
class IconsByName : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& file) const override {
        return QFileIconProvider::icon(file.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& file) const override { return file.suffix(); }
};

}  // namespace

void file_dialog_prepare(QFileDialog& dialog, const DialogWords& words) {
    constexpr QSize roomy{900, 500};
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Outlives every dialog, which does not own it.
    static IconsByName icons;
    dialog.setIconProvider(&icons);
    // Qt's European catalogue misspells the first.
    dialog.setLabelText(QFileDialog::FileType, QString::fromStdString(words.file_types));
    dialog.setLabelText(QFileDialog::Reject, QString::fromStdString(words.cancel));
    dialog.setProxyModel(new FileColumns(words, &dialog));
    dialog.resize(dialog.sizeHint().expandedTo(roomy));
    for (QTreeView* const list : dialog.findChildren<QTreeView*>())
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

std::optional<Path> QtDialogs::file_choose(const FileDialog& request) {
    const QString extension = QString::fromStdString(request.extension);
    QFileDialog dialog(parent_, QString::fromStdString(request.title),
                       QFile::decodeName(request.preset.parent_path().c_str()), "*." + extension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    file_dialog_prepare(dialog, words_);
    // Also for reading any name may be given: the module tells of a missing file, and may create
    // it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(request.for_writing ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept,
                        QString::fromStdString(request.for_writing ? words_.save : words_.open));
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
    dialog.setWindowTitle(QString::fromStdString(words_.font_title));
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
