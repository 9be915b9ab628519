#include "files/fittedname.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

namespace tess {

namespace {

qsizetype encodedSize(const QString &text) { return QFile::encodeName(text).size(); }

// "~" and the first eight hex digits of the stem's SHA-1: the same on every run, so that a
// cut name found on disk is matched again by the stem it came from.
QString hashMark(const QString &stem)
{
    const QByteArray digest = QCryptographicHash::hash(stem.toUtf8(), QCryptographicHash::Sha1);
    return QLatin1Char('~') + QString::fromLatin1(digest.toHex().left(8));
}

// The longest start of text of at most bytes bytes, never ending inside a surrogate pair
// (and so never inside the encoding of one character).
QString startWithin(const QString &text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype width = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype size = encodedSize(text.mid(end, width));
        if (used + size > bytes)
            break;
        used += size;
        end += width;
    }
    return text.left(end);
}

} // namespace

QString fittedStem(const QString &stem, const QString &tail)
{
    const qsizetype tailBytes = encodedSize(tail);
    if (encodedSize(stem) + tailBytes <= FileNameByteLimit)
        return stem;
    const QString mark = hashMark(stem);
    const qsizetype room = FileNameByteLimit - tailBytes - mark.size();
    return startWithin(stem, std::max<qsizetype>(room, 0)) + mark;
}

QString fittedFileName(const QString &stem, const QString &tail) { return fittedStem(stem, tail) + tail; }

} // namespace tess
