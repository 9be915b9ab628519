/*
 * Three dialogs that are built once and can be asked many times. Each ask() stores the caller's
 * functions, resets the boxes or the list and calls open(), which returns at once. The answer
 * comes later through the accepted signal, read from the controls at that moment; cancelling calls
 * nothing.
 */
#include "app/leveldialogs.h"

#include "core/constants.h"
#include "core/texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tess {

namespace {

// The box belongs to the dialog, and its two signals close the dialog as accepted or rejected. OK
// is the default button, so Return presses it.
QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QSpinBox *spinBox(QWidget *parent, const char *name, int low, int high)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    return box;
}

} // namespace

ShiftLevelDialog::ShiftLevelDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ShiftLevelDialog"));
    setWindowTitle(texts::shiftTitle());
    // Negative numbers move the contents the other way, hence a range on both sides of zero.
    columns = spinBox(this, "shiftColumns", -MaxMapSize, MaxMapSize);
    rows = spinBox(this, "shiftRows", -MaxMapSize, MaxMapSize);
    warning = new QLabel(this);
    warning->setObjectName(QStringLiteral("shiftWarning"));
    auto *form = new QFormLayout;
    form->addRow(texts::shiftColumns(), columns);
    form->addRow(texts::shiftRows(), rows);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(warning);
    layout->addWidget(okCancel(this));
    setTabOrder(columns, rows);
    connect(columns, &QSpinBox::valueChanged, this, &ShiftLevelDialog::updateWarning);
    connect(rows, &QSpinBox::valueChanged, this, &ShiftLevelDialog::updateWarning);
    connect(this, &QDialog::accepted, this, [this] {
        if (m_accepted)
            m_accepted(columns->value(), rows->value());
    });
}

void ShiftLevelDialog::ask(std::function<bool(int, int)> loses, std::function<void(int, int)> accepted)
{
    // Stored before the boxes are reset, because setValue() can run updateWarning(), which must
    // already ask the new function.
    m_loses = std::move(loses);
    m_accepted = std::move(accepted);
    columns->setValue(0);
    rows->setValue(0);
    // setValue() signals only a real change. If both boxes were already at 0, the warning would
    // otherwise still be the one for the previous map or level.
    updateWarning();
    open();
    columns->setFocus();
    columns->selectAll();
}

void ShiftLevelDialog::updateWarning()
{
    // m_loses is empty until the first ask(), and then there is no warning.
    const bool loses = m_loses && m_loses(columns->value(), rows->value());
    warning->setText(loses ? texts::shiftLosesWarning() : QString());
}

GoToLevelDialog::GoToLevelDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GoToLevelDialog"));
    setWindowTitle(texts::goToLevelTitle());
    // The range 1 to 1 only holds the place until ask() sets the real one.
    number = spinBox(this, "goToNumber", 1, 1);
    label = new QLabel(this);
    auto *form = new QFormLayout;
    form->addRow(label, number);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
    connect(this, &QDialog::accepted, this, [this] {
        if (m_accepted)
            m_accepted(number->value());
    });
}

void GoToLevelDialog::ask(int levels, int shownNumber, std::function<void(int)> accepted)
{
    m_accepted = std::move(accepted);
    label->setText(texts::goToLevelLabel(levels));
    // The range comes first because setValue() clamps to it: with 1 to 1 still in force, level 5
    // of 8 would be shown as 1.
    number->setRange(1, levels);
    number->setValue(shownNumber);
    open();
    number->setFocus();
    number->selectAll();
}

CopyLevelDialog::CopyLevelDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CopyLevelDialog"));
    setWindowTitle(texts::copyLevelTitle());
    maps = new QListWidget(this);
    maps->setObjectName(QStringLiteral("copyTargets"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts::copyLevelLabel(), this));
    layout->addWidget(maps);
    layout->addWidget(okCancel(this));
    connect(maps, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(this, &QDialog::accepted, this, [this] {
        // There may be no current row, for instance when no map can be chosen. OK then closes the
        // dialog without handing anything on.
        QListWidgetItem *item = maps->currentItem();
        if (m_accepted && item && (item->flags() & Qt::ItemIsEnabled))
            m_accepted(item->data(Qt::UserRole).toInt());
    });
}

void CopyLevelDialog::ask(const QList<int> &targets, const QStringList &captions, const QList<bool> &enabled,
                          std::function<void(int)> accepted)
{
    m_accepted = std::move(accepted);
    // Rows from an earlier ask() would carry slots that may no longer fit.
    maps->clear();
    for (qsizetype i = 0; i < targets.size(); ++i) {
        auto *item = new QListWidgetItem(captions.value(i), maps);
        // The slot travels with the row, since the two numbers differ: with slots 0 and 2 as
        // targets, row 1 stands for slot 2.
        item->setData(Qt::UserRole, targets[i]);
        // value() gives false past the end of the list, so a target without a flag is greyed. The
        // first row that can be chosen is marked, ready for Return.
        if (!enabled.value(i))
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        else if (!maps->currentItem())
            maps->setCurrentItem(item);
    }
    open();
    maps->setFocus();
}

} // namespace tess
