#pragma once

#include "export/levelpictures.h"

#include <memory>

class QProgressDialog;
class QWidget;

namespace tess {

// The progress of an export of every level: a window-modal dialog over parent that appears
// once the export has run for more than a moment, and whose cancel ends the export. It goes
// with this object.
class ExportProgress {
public:
    ExportProgress(QWidget *parent, int total);
    ~ExportProgress();

    // What the export calls as it goes: true while it is to go on.
    LevelPicturesProgress callback();

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace tess
