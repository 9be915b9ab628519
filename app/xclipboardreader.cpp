/*
 * Asks the owner of the X clipboard, on a thread and a server connection of its own, whether it
 * offers one given type, or for the bytes of that type. ask leaves a question in a single slot;
 * run takes it, answer has the owner convert the clipboard into a property of a small window and
 * reads it there, and the reply function is called on that thread. The slot and the stop flag are
 * shared under m_mutex. An idle thread is woken by the condition variable, one waiting for the
 * owner by a byte in the pipe.
 */
#include "app/xclipboardreader.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace tess {

namespace {

using Clock = std::chrono::steady_clock;

// The largest answer taken: a region with the most notes a notes file may hold, and room.
constexpr qsizetype MaxBytes = 17 * 1024 * 1024;
// Each question is answered into a property of its own, so that an owner answering a
// question given up long ago is not taken for the owner of today.
constexpr int PropertyCount = 4;

// Frees a reply at the end of its scope: xcb hands replies over as malloc'd memory, or null when
// the request failed, so the pointer is tested before it is read through.
template <typename T> struct Freed {
    T *p;
    explicit Freed(T *pointer) : p(pointer) {}
    ~Freed() { free(p); }
    Freed(const Freed &) = delete;
    Freed &operator=(const Freed &) = delete;
    T *operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

} // namespace

struct XClipboardReader::Connection {
    xcb_connection_t *c = nullptr;
    xcb_window_t window = XCB_NONE;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t targets = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;
    xcb_atom_t type = XCB_ATOM_NONE;
    xcb_atom_t stamp = XCB_ATOM_NONE;
    xcb_atom_t properties[PropertyCount] = {};
    int wakeFd = -1;
    bool interrupted = false;
    std::function<bool()> hasNewer; // a newer question or the end is waiting

    void drainWakes() const
    {
        char drained[64];
        // The pipe does not block, so the read fails once it is empty and ends the loop; on a
        // blocking pipe the thread would hang here.
        while (::read(wakeFd, drained, sizeof drained) > 0) {
        }
    }

    xcb_atom_t atom(const char *name)
    {
        Freed<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(std::strlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The next event that matches, or nothing once the time is up or a newer question came.
    xcb_generic_event_t *waitFor(const std::function<bool(xcb_generic_event_t *)> &matches)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(AnswerTimeoutMs);
        for (;;) {
            // Events that do not match are freed and lost to later waits. The queue is emptied
            // before each poll because xcb may already hold events it has read from the socket,
            // and poll would not wake for those.
            while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
                if (matches(e))
                    return e;
                free(e);
            }
            if (xcb_connection_has_error(c))
                return nullptr;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return nullptr;
            pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wakeFd, POLLIN, 0}};
            if (::poll(fds, 2, int(left)) > 0 && (fds[1].revents & POLLIN)) {
                drainWakes();
                // A wake may be left over from the question being answered.
                if (hasNewer()) {
                    interrupted = true;
                    return nullptr;
                }
            }
        }
    }

    // The server's time now, from the notice of an empty append to a property of ours: the
    // stamp that tells this question's answer from the answers to questions given up.
    std::optional<xcb_timestamp_t> serverTime()
    {
        // Appending nothing leaves the value as it is, yet the server still sends a property
        // notice, which carries its time.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, stamp, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        xcb_generic_event_t *e = waitFor([&](xcb_generic_event_t *ev) {
            return (ev->response_type & 0x7F) == XCB_PROPERTY_NOTIFY
                && reinterpret_cast<xcb_property_notify_event_t *>(ev)->atom == stamp;
        });
        if (!e)
            return std::nullopt;
        const xcb_timestamp_t time = reinterpret_cast<xcb_property_notify_event_t *>(e)->time;
        free(e);
        return time;
    }

    // Asks the owner to convert the clipboard to target into property; true once it has.
    bool convert(xcb_atom_t target, xcb_atom_t property)
    {
        const std::optional<xcb_timestamp_t> time = serverTime();
        if (!time)
            return false;
        xcb_convert_selection(c, window, clipboard, target, property, *time);
        xcb_flush(c);
        xcb_generic_event_t *e = waitFor([&](xcb_generic_event_t *ev) {
            // The top bit marks an event sent by another client, as the owner's notice is, so it
            // is masked off before comparing.
            if ((ev->response_type & 0x7F) != XCB_SELECTION_NOTIFY)
                return false;
            const auto *n = reinterpret_cast<xcb_selection_notify_event_t *>(ev);
            // The time must be the one asked with, or a late answer to an abandoned question could
            // match. XCB_NONE as the property means that nothing was converted; it matches too, so
            // that a refusal ends the wait at once.
            return n->requestor == window && n->selection == clipboard && n->target == target && n->time == *time
                && (n->property == property || n->property == XCB_NONE);
        });
        if (!e)
            return false;
        const bool converted = reinterpret_cast<xcb_selection_notify_event_t *>(e)->property == property;
        free(e);
        return converted;
    }

    // The property's value, deleted as it is read.
    std::optional<QByteArray> take(xcb_atom_t property, xcb_atom_t *type)
    {
        // The length is counted in units of four bytes, hence MaxBytes / 4. The server deletes the
        // property only when the read reaches its end; a longer value counts as failed.
        Freed<xcb_get_property_reply_t> r(xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, quint32(MaxBytes / 4)), nullptr));
        if (!r || r->bytes_after > 0)
            return std::nullopt;
        *type = r->type;
        return QByteArray(static_cast<const char *>(xcb_get_property_value(r.p)),
                          qsizetype(xcb_get_property_value_length(r.p))); // in bytes
    }

    // A long answer comes in parts, each announced by a new value of the property; an empty
    // part ends it.
    std::optional<QByteArray> takeInParts(xcb_atom_t property)
    {
        QByteArray all;
        // Each part has AnswerTimeoutMs of its own, as waitFor sets a new deadline per call.
        // Reading a part deletes the property, which tells the owner to send the next; the test of
        // the state passes over the notices of those deletions.
        for (;;) {
            xcb_generic_event_t *e = waitFor([&](xcb_generic_event_t *ev) {
                if ((ev->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto *n = reinterpret_cast<xcb_property_notify_event_t *>(ev);
                return n->window == window && n->atom == property && n->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!e)
                return std::nullopt;
            free(e);
            xcb_atom_t type = XCB_ATOM_NONE;
            const std::optional<QByteArray> part = take(property, &type);
            if (!part)
                return std::nullopt;
            if (part->isEmpty())
                return all;
            if (all.size() + part->size() > MaxBytes)
                return std::nullopt;
            all += *part;
        }
    }
};

XClipboardReader::XClipboardReader(const QByteArray &type, Reply reply)
    : m_x(std::make_unique<Connection>()), m_reply(std::move(reply))
{
    Connection &x = *m_x;
    x.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x.c) || ::pipe2(m_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    x.wakeFd = m_wakeFds[0];
    x.hasNewer = [this] {
        std::lock_guard lock(m_mutex);
        return m_stop || m_next.has_value();
    };
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data;
    x.window = xcb_generate_id(x.c);
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x.c, XCB_COPY_FROM_PARENT, x.window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, XCB_CW_EVENT_MASK, &events);
    x.clipboard = x.atom("CLIPBOARD");
    x.targets = x.atom("TARGETS");
    x.incr = x.atom("INCR");
    x.type = x.atom(type.constData());
    x.stamp = x.atom("TESSAREL_CLIPBOARD_TIME");
    for (int i = 0; i < PropertyCount; ++i)
        x.properties[i] = x.atom(("TESSAREL_CLIPBOARD_" + QByteArray::number(i)).constData());
    m_ok = x.type != XCB_ATOM_NONE;
    // The thread starts last, once the connection, the window and the atoms are set, because it
    // uses them without a lock.
    if (m_ok)
        m_thread = std::thread([this] { run(); });
}

XClipboardReader::~XClipboardReader()
{
    {
        // Set under the lock, so that run cannot miss the flag between testing it and going to
        // sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_wakeFds[1] >= 0)
        (void)!::write(m_wakeFds[1], "x", 1);
    // The thread uses the pipe and the connection, so both are closed only after the join.
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : m_wakeFds)
        if (fd >= 0)
            ::close(fd);
    xcb_disconnect(m_x->c);
}

void XClipboardReader::ask(int serial, Ask ask)
{
    {
        std::lock_guard lock(m_mutex);
        // A question not yet taken is replaced here and never gets a reply.
        m_next = Question{serial, ask};
    }
    m_wake.notify_one();
    (void)!::write(m_wakeFds[1], "x", 1);
}

void XClipboardReader::run()
{
    for (;;) {
        Question question{};
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_next; });
            if (m_stop)
                return;
            question = *m_next;
            m_next.reset();
        }
        m_x->interrupted = false;
        // Answered without holding the lock, which hasNewer takes itself during the waits. An
        // interrupted answer is dropped, and the next round takes the newer question or stops.
        const Answer a = answer(question);
        if (!m_x->interrupted)
            m_reply(a);
    }
}

XClipboardReader::Answer XClipboardReader::answer(const Question &question)
{
    Connection &x = *m_x;
    Answer a{question.serial, question.ask, false, std::nullopt};
    const xcb_atom_t property = x.properties[question.serial % PropertyCount];
    xcb_atom_t type = XCB_ATOM_NONE;
    if (question.ask == Ask::Offers) {
        if (!x.convert(x.targets, property))
            return a;
        const std::optional<QByteArray> list = x.take(property, &type);
        if (!list || type != XCB_ATOM_ATOM)
            return a;
        // The value is a packed list of four-byte atoms, so 12 bytes make three. They are copied
        // into a vector to be read as atoms, whatever the alignment of the bytes.
        std::vector<xcb_atom_t> atoms(size_t(list->size()) / sizeof(xcb_atom_t));
        std::memcpy(atoms.data(), list->constData(), atoms.size() * sizeof(xcb_atom_t));
        for (xcb_atom_t offered : atoms)
            a.offers = a.offers || offered == x.type;
        return a;
    }
    if (!x.convert(x.type, property))
        return a;
    a.bytes = x.take(property, &type);
    // The type INCR marks an announcement, not the data. The announcement's own new-value notice
    // came before the selection notice and was discarded while convert waited, so takeInParts
    // starts with the first real part.
    if (a.bytes && type == x.incr) {
        xcb_flush(x.c); // the deletion of the announcement asks for the first part
        a.bytes = x.takeInParts(property);
    }
    a.offers = a.bytes.has_value();
    return a;
}

} // namespace tess
