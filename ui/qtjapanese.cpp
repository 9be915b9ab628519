/*
 * Loads the Japanese qtbase texts from Qt's translations folder into the caller's translator,
 * which must outlive its use by the application.
 */
#include "ui/qtjapanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tess {

void installQtJapanese(QTranslator &translator)
{
    if (translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace tess
