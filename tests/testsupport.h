#pragma once

#include "core/mapstore.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace tess {

// A file's bytes, or "<missing>" when it cannot be read, so that a missing file never equals
// an empty one.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes the bytes as the whole file; the test fails when it cannot.
inline void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A file of tests/data.
inline QString fixture(const char *name)
{
    return QStringLiteral(TESSAREL_TEST_DATA "/") + QLatin1String(name);
}

// Every floor and edge entry of one level set to v, over the whole capacity.
inline void fillLevel(MapSlot &slot, int level, quint8 v)
{
    for (auto &row : slot.floorGrid[level])
        row.fill(v);
    for (auto &row : slot.vWallGrid[level])
        row.fill(v);
    for (auto &row : slot.hWallGrid[level])
        row.fill(v);
}

} // namespace tess
