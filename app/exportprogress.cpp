#include "app/exportprogress.h"

#include "core/texts.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace tess {

ExportProgress::ExportProgress(QWidget *parent, int total)
    : m_dialog(std::make_unique<QProgressDialog>(texts::levelPicturesProgress(), texts::levelPicturesCancel(), 0,
                                                 total, parent))
{
    m_dialog->setObjectName(QStringLiteral("levelPicturesProgress"));
    m_dialog->setWindowTitle(texts::programTitle());
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(500);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

ExportProgress::~ExportProgress() = default;

LevelPicturesProgress ExportProgress::callback()
{
    QProgressDialog *dialog = m_dialog.get();
    return [dialog](int done, int) {
        dialog->setValue(done);
        // The dialog is window-modal: the window takes no input while its events run here.
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    };
}

} // namespace tess
