#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

// Ends the process as soon as a top-level window has painted itself once: the moment a user
// sees the window. Both start-up programs end the same way, so the time and memory they are
// measured by mean the same thing.
class ExitAfterFirstPaint : public QObject {
public:
    explicit ExitAfterFirstPaint(QApplication &app) { app.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && !m_painted) {
            m_painted = true;
            // After this paint has ended; no teardown, which the user does not wait for.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    bool m_painted = false;
};
