#pragma once

#include <QLabel>

namespace tess {

// The compass label lblDir. Its caption keeps the three lines joined by a carriage return,
// as the window sets it; the label shows them as three lines.
class CompassLabel : public QLabel {
    Q_OBJECT
public:
    explicit CompassLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tess
