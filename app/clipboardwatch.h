#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Whether the system clipboard holds a region of ours, kept up to date without ever making
// the window wait for the program that owns the clipboard: on X it is asked on a connection
// and a thread of the watch's own, once per change of the clipboard and when the window is
// activated again; the answer arrives later as changed(). On other platforms, whose
// clipboards answer at once, it asks Qt's clipboard directly.

namespace tess {

class XClipboardReader;

class ClipboardWatch : public QObject {
    Q_OBJECT
public:
    ClipboardWatch(const QByteArray &type, QWidget *window);
    ~ClipboardWatch() override;

    bool offers() const { return m_offers; }
    // The clipboard's bytes of the type, given to done on the window thread: at once when
    // this program or the platform holds them, otherwise once the owner has answered
    // (nothing when it did not); when the clipboard changes meanwhile, from its new owner.
    // done is not called when the clipboard holds no such bytes.
    void fetch(std::function<void(std::optional<QByteArray>)> done);

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ask(bool ownerChanged);
    void fetchNow();
    bool answersAtOnce() const;
    void set(bool offers);

    QByteArray m_type;
    std::unique_ptr<XClipboardReader> m_reader; // null when the platform is not X
    bool m_offers = false;
    int m_serial = 0;
    std::function<void(std::optional<QByteArray>)> m_fetched;
};

} // namespace tess
