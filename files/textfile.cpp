#include "files/textfile.h"

#include "files/cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tess {

std::optional<QByteArray> readFileBytes(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> encodeLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        const auto bytes = encodeCp932(line);
        if (!bytes)
            return std::nullopt;
        out += *bytes;
        out += "\r\n";
    }
    return out;
}

WriteError writeFileBytes(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return WriteError::CannotWrite;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteError::CannotWrite;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return WriteError::CannotWrite;
    }
    return file.commit() ? WriteError::None : WriteError::CannotWrite;
}

WriteError writeTextFile(const QString &path, const QStringList &lines)
{
    const auto bytes = encodeLines(lines);
    if (!bytes)
        return WriteError::Unencodable;
    return writeFileBytes(path, *bytes);
}

} // namespace tess
