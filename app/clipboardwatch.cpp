#include "app/clipboardwatch.h"

#include "app/xclipboardreader.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMimeData>
#include <QWidget>

namespace tess {

ClipboardWatch::ClipboardWatch(const QByteArray &type, QWidget *window) : QObject(window), m_type(type)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_reader = std::make_unique<XClipboardReader>(type, [this](const XClipboardReader::Answer &a) {
            QMetaObject::invokeMethod(this, [this, a] {
                if (a.serial != m_serial)
                    return; // the clipboard has changed since
                set(a.offers);
                if (a.ask == XClipboardReader::Ask::Bytes && m_fetched)
                    std::exchange(m_fetched, nullptr)(a.bytes);
            }, Qt::QueuedConnection);
        });
        if (!m_reader->ok())
            m_reader.reset();
    }
    // Qt tells of each change of the clipboard from the server's notices, without asking
    // the owner anything.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ask(true); });
    window->installEventFilter(this);
    ask(true);
}

// The reader's thread ends before this object does, so no answer arrives for a dead one.
ClipboardWatch::~ClipboardWatch() = default;

bool ClipboardWatch::eventFilter(QObject *watched, QEvent *event)
{
    // A notice missed while a dialog had the keys (or a clipboard program that took it
    // meanwhile) is caught up with when the window has them again.
    if (event->type() == QEvent::WindowActivate)
        ask(false);
    return QObject::eventFilter(watched, event);
}

// This program's own clipboard is in its memory; the platforms other than X answer at once.
bool ClipboardWatch::answersAtOnce() const
{
    return !m_reader || QApplication::clipboard()->ownsClipboard();
}

void ClipboardWatch::ask(bool ownerChanged)
{
    if (m_fetched) {
        // A paste is under way: it takes what the clipboard holds now.
        if (ownerChanged)
            fetchNow();
        return;
    }
    ++m_serial;
    if (answersAtOnce()) {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        set(data && data->hasFormat(QString::fromLatin1(m_type)));
        return;
    }
    if (ownerChanged)
        set(false); // until the new owner says what it holds
    m_reader->ask(m_serial, XClipboardReader::Ask::Offers);
}

void ClipboardWatch::fetch(std::function<void(std::optional<QByteArray>)> done)
{
    m_fetched = std::move(done);
    fetchNow();
}

void ClipboardWatch::fetchNow()
{
    ++m_serial;
    if (!answersAtOnce()) {
        m_reader->ask(m_serial, XClipboardReader::Ask::Bytes);
        return;
    }
    const auto done = std::exchange(m_fetched, nullptr);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    const bool offers = data && data->hasFormat(QString::fromLatin1(m_type));
    set(offers);
    if (offers)
        done(data->data(QString::fromLatin1(m_type)));
}

void ClipboardWatch::set(bool offers)
{
    if (offers == m_offers)
        return;
    m_offers = offers;
    emit changed();
}

} // namespace tess
