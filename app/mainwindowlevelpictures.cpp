#include "app/mainwindow.h"

#include "core/texts.h"
#include "export/levelpictures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProgressDialog>

namespace tess {

namespace {

// Appears once the export has run for more than a moment; its cancel ends the export.
QProgressDialog *progressDialog(QWidget *parent, int total)
{
    auto *dialog = new QProgressDialog(texts::levelPicturesProgress(), texts::levelPicturesCancel(), 0, total,
                                       parent);
    dialog->setObjectName(QStringLiteral("levelPicturesProgress"));
    dialog->setWindowTitle(texts::programTitle());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(500);
    dialog->setAutoReset(false);
    return dialog;
}

} // namespace

void MainWindow::onSaveAllLevels()
{
    if (!m_table.hasCurrent()) { // ModeNoMap: the bitmap export's message
        m_prompts->message(texts::noMapShown());
        return;
    }
    const MapSlot &slot = m_table.current();
    const LevelPictureSource source{slot, m_sheets, m_canvasStyle, m_viewDouble->isChecked(),
                                    mapTabCaptionOf(m_table.currentMap)};
    QProgressDialog *dialog = progressDialog(this, slot.data.MaxFloor + 1);
    dialog->setValue(0);
    const auto progress = [dialog](int done, int) {
        dialog->setValue(done);
        // The dialog is window-modal: the window takes no input while its events run here.
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    };
    exportLevelPictures(m_app.mode, source, m_places.dataDir, QDateTime::currentDateTime(), progress, *m_prompts);
    delete dialog;
}

} // namespace tess
