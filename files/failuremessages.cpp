#include "files/failuremessages.h"

#include "core/texts.h"

namespace tess {

QString saveFailedMessage(const TextFault &fault)
{
    if (fault.character.isEmpty())
        return texts::saveFailed();
    return texts::saveFailed() + QLatin1Char('\n') + texts::unencodableCharacter(fault.character, fault.place);
}

QString readFailedMessage(const QString &path, FormatMark expected)
{
    const FormatMark mark = formatMarkOfFile(path);
    if (expected == FormatMark::Current && mark == FormatMark::Version1)
        return texts::readFailed() + QLatin1Char('\n') + texts::oldFormatMap();
    if (expected == FormatMark::Version1 && mark == FormatMark::Current)
        return texts::readFailed() + QLatin1Char('\n') + texts::alreadyCurrentFormat();
    return texts::readFailed();
}

} // namespace tess
