/*
 * Reads a file, passes its bytes to the caller's parser and, only if that fails, judges from the
 * start of the same bytes which map format they resemble. The mark serves to explain a failure and
 * does not affect the parser's result.
 */
#include "files/formatmark.h"

#include "files/cp932.h"
#include "files/numberrule.h"
#include "files/textcursor.h"
#include "files/textfile.h"

#include <utility>

namespace tess {

namespace {

QByteArrayView withoutLeadingBlanks(QByteArrayView line)
{
    while (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t'))
        line = line.sliced(1);
    return line;
}

bool isVersionLine(QByteArrayView line)
{
    const QByteArrayView key("Version");
    if (!line.startsWith(key))
        return false;
    // Blanks may stand before the equals sign: "Version = 0.11" and "Version=0.11" both pass,
    // while "Versions = 1" does not.
    return withoutLeadingBlanks(line.sliced(key.size())).startsWith('=');
}

} // namespace

FormatMark formatMarkOf(QByteArrayView bytes)
{
    TextCursor cursor(bytes);
    const auto line = cursor.readLine();
    if (!line)
        return FormatMark::Neither;
    const QByteArrayView text = withoutLeadingBlanks(*line);
    if (isVersionLine(text))
        return FormatMark::Current;
    // A first-version file is items from its start, the second one the version 1; any other
    // text (a CSV, say) is neither format.
    TextCursor items(bytes);
    // The first item is read only to step past it; its content is not checked.
    if (!items.readItem())
        return FormatMark::Neither;
    const auto version = items.readItem();
    if (!version)
        return FormatMark::Neither;
    const auto decoded = decodeCp932(*version);
    if (decoded && numericValue(valueText(*decoded)) == 1.0)
        return FormatMark::Version1;
    return FormatMark::Neither;
}

ReadError parseFileAt(const QString &path, const std::function<ReadError(QByteArrayView)> &parse,
                      FormatMark *mark, QByteArray *kept)
{
    // Emptying kept first hands its buffer over without a second holder, which would prevent
    // reuse. After a failed read kept therefore stays empty.
    const auto bytes = kept ? readFileBytesInto(path, std::exchange(*kept, {})) : readFileBytes(path);
    if (bytes && kept)
        *kept = *bytes;
    const ReadError error = bytes ? parse(*bytes) : ReadError::CannotOpen;
    // On success mark is left untouched.
    if (error != ReadError::None && mark)
        *mark = bytes ? formatMarkOf(*bytes) : FormatMark::Neither;
    return error;
}

} // namespace tess
