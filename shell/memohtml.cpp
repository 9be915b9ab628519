/*
 * Writes the memo box's text as a CP932 file and gives back the page to show. fileText makes both
 * the text that is written and the one that stands in when the file fails.
 */
#include "shell/memohtml.h"

#include "core/memopane.h"
#include "core/texts.h"
#include "files/cp932.h"
#include "files/textfile.h"

namespace tess {

namespace {
QString fileText(const QString &boxText) { return boxTextToMemo(boxText) + QStringLiteral("\r\n"); }
} // namespace

WriteError writeMemoHtml(const QString &path, const QString &boxText)
{
    const auto bytes = encodeCp932(fileText(boxText));
    // A text that cannot be encoded stops here, before the file is touched.
    if (!bytes)
        return WriteError::Unencodable;
    return writeFileBytes(path, *bytes);
}

QString makeMemoPage(const QString &path, const QString &boxText)
{
    // After a failed write the file may still hold an earlier memo, so it is not read.
    if (writeMemoHtml(path, boxText) != WriteError::None)
        return fileText(boxText);
    if (const auto bytes = readFileBytes(path)) {
        if (const auto text = decodeCp932(*bytes))
            return *text;
    }
    return fileText(boxText);
}

bool showsMemoText(const QString &tabCaption)
{
    return tabCaption == texts::memoTextTab();
}

} // namespace tess
