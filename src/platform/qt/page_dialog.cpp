/*
 * Builds a modal dialog whose controls write straight into the caller's PageOptions. Three helpers
 * each make one group of controls and connect every control to the field it edits.
 * page_setup_dialog_run lays the groups out and reports only how the dialog was closed.
 */
#include "platform/qt/page_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kadro {
namespace {

constexpr int widest_margin = 99;

// A label missing from the texts leaves its control unlabelled instead of reading past the end of
// the list.
QString label_of(const std::vector<std::string>& labels, std::size_t index) {
    return index < labels.size() ? QString::fromStdString(labels[index]) : QString();
}

QWidget* margins_box(const PageDialogTexts& texts, Margins& margins) {
    auto* box = new QGroupBox(QString::fromStdString(texts.margins_title));
    auto* form = new QFormLayout(box);
    // The order must match texts.margins: rowCount() is read before the row is added, so left
    // takes label 0 and bottom label 3.
    for (int* margin : {&margins.left, &margins.right, &margins.top, &margins.bottom}) {
        auto* field = new QSpinBox;
        field->setRange(0, widest_margin);
        field->setValue(*margin);
        // The pointer is captured by value because the loop variable is gone when the signal
        // arrives. It points into the caller's options, which must outlive the dialog.
        QObject::connect(field, &QSpinBox::valueChanged, [margin](int value) { *margin = value; });
        form->addRow(label_of(texts.margins, form->rowCount()), field);
    }
    return box;
}

QWidget* pitch_box(const PageDialogTexts& texts, int& chosen) {
    auto* box = new QGroupBox(QString::fromStdString(texts.pitch_title));
    auto* column = new QVBoxLayout(box);
    // Pitches count from 1 and labels from 0, so pitch 2 shows texts.pitches[1]. If the chosen
    // pitch is outside the list, no button starts checked and the value stays until the user
    // clicks one.
    for (int pitch = 1; pitch <= std::ssize(texts.pitches); ++pitch) {
        auto* button = new QRadioButton(label_of(texts.pitches, pitch - 1));
        button->setChecked(pitch == chosen);
        QObject::connect(button, &QRadioButton::clicked, [&chosen, pitch] { chosen = pitch; });
        column->addWidget(button);
    }
    return box;
}

QLayout* switches_column(const PageDialogTexts& texts, PageOptions& options) {
    auto* column = new QVBoxLayout;
    // As with the margins, the number of boxes already in the column picks the label, so this
    // order must match texts.switches.
    for (bool* option : {&options.graphic_symbols, &options.colour, &options.on_screen}) {
        auto* box = new QCheckBox(label_of(texts.switches, column->count()));
        box->setChecked(*option);
        QObject::connect(box, &QCheckBox::toggled, [option](bool on) { *option = on; });
        column->addWidget(box);
    }
    return column;
}

}  // namespace

// Changes take effect as they are made, so Cancel does not undo them. A caller that wants the old
// values back must pass a copy.
bool page_setup_dialog_run(QWidget* parent, const PageDialogTexts& texts, PageOptions& options) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromStdString(texts.title));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // The controls are created without a parent; adding them to this layout makes the dialog own
    // them, and they are destroyed with it on return.
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(margins_box(texts, options.margins), 0, 0);
    grid->addWidget(pitch_box(texts, options.pitch), 0, 1);
    grid->addLayout(switches_column(texts, options), 1, 0, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 2);
    // Otherwise the focus would start in another control; here Enter or Space accepts the dialog
    // at once.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kadro
