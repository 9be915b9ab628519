#include "shell/widgets/form1.h"

#include "core/texts.h"

namespace tess {

Form1::Form1(const QString &programDir, QWidget *parent)
    : QMainWindow(parent), m_programDir(programDir)
{
    setWindowTitle(texts::mainCaption());
    // Client area 6000 x 7155 twips.
    resize(400, 477);
}

} // namespace tess
