#pragma once

#include <QMainWindow>

namespace tess {

// The editor's main window.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(const QString &programDir, QWidget *parent = nullptr);

private:
    QString m_programDir;
};

} // namespace tess
