#pragma once

#include <QByteArray>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The X clipboard read on a connection and a thread of its own: an owner that is slow or
// never answers holds up only this thread, never the window's. Each question replaces the
// one before it (a newer change of owner makes the older answer useless), and each answer
// comes back through the given function, called on the reader's thread.

namespace tess {

class XClipboardReader {
public:
    // What is asked: whether the clipboard offers a type, or its bytes of that type.
    enum class Ask { Offers, Bytes };
    struct Answer {
        int serial = 0;
        Ask ask = Ask::Offers;
        bool offers = false;
        std::optional<QByteArray> bytes; // Bytes: what the owner gave, nothing when it did not
    };
    using Reply = std::function<void(const Answer &)>;

    // Connects to the display the environment names; false from ok() when that fails.
    XClipboardReader(const QByteArray &type, Reply reply);
    ~XClipboardReader();
    XClipboardReader(const XClipboardReader &) = delete;
    XClipboardReader &operator=(const XClipboardReader &) = delete;

    bool ok() const { return m_ok; }
    void ask(int serial, Ask ask);

    // How long an owner may take over one answer, or one part of a long one.
    static constexpr int AnswerTimeoutMs = 5000;

private:
    struct Question {
        int serial;
        Ask ask;
    };
    void run();
    Answer answer(const Question &question);

    struct Connection;
    std::unique_ptr<Connection> m_x;
    Reply m_reply;
    bool m_ok = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Question> m_next;
    bool m_stop = false;
    int m_wakeFds[2] = {-1, -1}; // a newer question or the end interrupts a wait for the owner
    std::thread m_thread;
};

} // namespace tess
