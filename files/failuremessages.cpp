/*
 * Words failed saves and reads for the user, adding a second line to the general message when the
 * cause is known.
 */
#include "files/failuremessages.h"

#include "core/texts.h"

namespace tess {

QString saveFailedMessage(const TextFault &fault)
{
    if (fault.character.isEmpty())
        return texts::saveFailed();
    return texts::saveFailed() + QLatin1Char('\n') + texts::unencodableCharacter(fault.character, fault.place);
}

// A file that bears the expected mark but still failed gets the general message alone, as does one
// marked Neither.
QString readFailedMessage(FormatMark found, FormatMark expected)
{
    if (expected == FormatMark::Current && found == FormatMark::Version1)
        return texts::readFailed() + QLatin1Char('\n') + texts::oldFormatMap();
    if (expected == FormatMark::Version1 && found == FormatMark::Current)
        return texts::readFailed() + QLatin1Char('\n') + texts::alreadyCurrentFormat();
    return texts::readFailed();
}

} // namespace tess
