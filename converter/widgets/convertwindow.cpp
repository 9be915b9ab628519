/*
 * Sets up the converter's window: its caption, its fixed size and the program folder it keeps.
 */
#include "converter/widgets/convertwindow.h"

#include "core/texts.h"

namespace tess {

ConvertWindow::ConvertWindow(const QString &programDir, QWidget *parent)
    : QWidget(parent), m_programDir(programDir)
{
    setWindowTitle(texts::converterCaption());
    // Client area 5640 x 4215 twips.
    setFixedSize(376, 281);
}

} // namespace tess
