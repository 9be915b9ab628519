#include "app/notedialog.h"

#include "core/texts.h"
#include "workspace/tooltypes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tess {

NoteDialog::NoteDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NoteDialog"));
    setWindowTitle(texts::noteDialogTitle());
    marker = new QLineEdit(this);
    marker->setObjectName(QStringLiteral("noteMarker"));
    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("noteText"));
    text->setTabChangesFocus(true);
    text->setMinimumSize(320, 120);
    // The buttons stand in their Tab order, whatever the style's order of button roles.
    ok = new QPushButton(texts::noteOk(), this);
    cancel = new QPushButton(texts::noteCancel(), this);
    remove = new QPushButton(texts::noteDelete(), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {ok, cancel, remove})
        buttons->addWidget(button);
    ok->setObjectName(QStringLiteral("noteOk"));
    cancel->setObjectName(QStringLiteral("noteCancel"));
    remove->setObjectName(QStringLiteral("noteDelete"));
    // Return in the text box starts a new line; only the marker box presses OK with it.
    for (QPushButton *button : {ok, cancel, remove})
        button->setAutoDefault(false);
    auto *form = new QFormLayout;
    form->addRow(texts::noteMarkerLabel(), marker);
    form->addRow(texts::noteTextLabel(), text);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(marker, text);
    setTabOrder(text, ok);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, remove);
    // A marker longer than a cell shows is cut as it is typed or pasted.
    connect(marker, &QLineEdit::textEdited, this, [this](const QString &typed) {
        const QString fitted = fittedMarker(typed);
        if (fitted != typed)
            marker->setText(fitted);
    });
    connect(marker, &QLineEdit::returnPressed, ok, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, [this] { finish(noteFromInput(marker->text(), text->toPlainText())); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(remove, &QPushButton::clicked, this, [this] { finish(std::nullopt); });
    for (QWidget *box : {static_cast<QWidget *>(marker), static_cast<QWidget *>(text)})
        box->installEventFilter(this);
    for (QPushButton *button : {ok, cancel, remove})
        button->installEventFilter(this);
}

void NoteDialog::ask(const CellNote *note, std::function<void(const std::optional<CellNote> &)> done)
{
    m_done = std::move(done);
    marker->setText(note ? note->marker : QString());
    text->setPlainText(note ? note->text : QString());
    remove->setVisible(note != nullptr);
    open();
    marker->setFocus(Qt::OtherFocusReason);
    marker->selectAll();
}

bool NoteDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Return presses OK from any box or button, the text box included.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            if (event->type() == QEvent::KeyPress)
                ok->click();
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NoteDialog::finish(const std::optional<CellNote> &note)
{
    // The answer goes after the dialog has closed, so that what it does can open another.
    const auto done = m_done;
    accept();
    if (done)
        done(note);
}

} // namespace tess
