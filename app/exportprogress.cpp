#include "app/exportprogress.h"

#include "core/texts.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace tess {

class ExportProgress::FinishingPrompts : public Prompts {
public:
    FinishingPrompts(ExportProgress &progress, Prompts &inner) : m_progress(progress), m_inner(inner) {}
    void message(const QString &text) override
    {
        m_progress.finish();
        m_inner.message(text);
    }
    bool question(const QString &text) override
    {
        m_progress.finish();
        return m_inner.question(text);
    }

private:
    ExportProgress &m_progress;
    Prompts &m_inner;
};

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
    return [this](int done, int) {
        if (!m_dialog) // finished: nothing is shown any more
            return true;
        m_dialog->setValue(done);
        // The dialog is window-modal: the window takes no input while its events run here.
        QCoreApplication::processEvents();
        return !m_dialog->wasCanceled();
    };
}

void ExportProgress::finish()
{
    // Deleting the dialog takes its pending show with it; hiding alone would not.
    m_dialog.reset();
}

Prompts &ExportProgress::promptsOver(Prompts &inner)
{
    m_prompts = std::make_unique<FinishingPrompts>(*this, inner);
    return *m_prompts;
}

} // namespace tess
