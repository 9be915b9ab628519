#include "files/cutlast.h"

#include "core/texts.h"

#include <QDir>

namespace tess {

QString CutLast(const QString &text, QChar c)
{
    const qsizetype last = text.lastIndexOf(c);
    return last < 0 ? text : text.sliced(last + 1);
}

QString tabCaption(const QString &path)
{
    const QString name = CutLast(path, QDir::separator());
    // A name too short to lose four characters is shown whole rather than not at all.
    return name.size() < 4 ? name : name.chopped(4);
}

QString mapTabCaption(const QString &mapPath)
{
    return mapPath.isEmpty() ? texts::newMapTab() : tabCaption(mapPath);
}

} // namespace tess
