#pragma once

#include "files/fileerror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tess {

// The whole file's bytes, or nothing when it cannot be opened or read.
std::optional<QByteArray> readFileBytes(const QString &path);

// Every line in CP932 followed by CR LF, or nothing when a character cannot be encoded.
std::optional<QByteArray> encodeLines(const QStringList &lines);

// Replaces the file as a whole through QSaveFile: on any failure the old file stays as it
// was. A line CP932 cannot hold fails the write before the file is touched.
WriteError writeTextFile(const QString &path, const QStringList &lines);
WriteError writeFileBytes(const QString &path, const QByteArray &bytes);

} // namespace tess
