#pragma once

#include <QWidget>

namespace tess {

// The converter's one window.
class ConvertWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConvertWindow(const QString &programDir, QWidget *parent = nullptr);

private:
    QString m_programDir;
};

} // namespace tess
