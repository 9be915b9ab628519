#pragma once

#include "core/prompts.h"
#include "workspace/programjobs.h"

#include <memory>

class QProgressDialog;
class QWidget;

namespace tess {

// The progress of an export of every level: a window-modal dialog over parent that appears
// once the export has run for more than a moment, and whose cancel ends the export. It goes
// with this object, or earlier with finish().
class ExportProgress {
public:
    ExportProgress(QWidget *parent, int total);
    ~ExportProgress();

    // What the export calls as it goes: true while it is to go on.
    LevelPicturesProgress callback();

    // The work has ended: the dialog goes now, so that its delayed show cannot come later
    // over a message and hold the window.
    void finish();

    // Prompts that end the progress before anything is said through inner.
    Prompts &promptsOver(Prompts &inner);

private:
    class FinishingPrompts;
    std::unique_ptr<QProgressDialog> m_dialog;
    std::unique_ptr<FinishingPrompts> m_prompts;
};

} // namespace tess
