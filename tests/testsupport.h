#pragma once

#include "core/mapstore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>
#include <initializer_list>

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

// A program folder for a window under test: the named files that the build puts beside the
// programs ("floor/standard.bmp", "defalut.dat", ...), copied into programDir.
inline void copyShippedFiles(const QString &programDir, std::initializer_list<const char *> files)
{
    const QDir bin(QStringLiteral(TESSAREL_BIN_DIR));
    for (const char *sub : {"floor", "wall", "img"})
        QDir(programDir).mkpath(QString::fromLatin1(sub));
    for (const char *file : files)
        QFile::copy(bin.filePath(QString::fromLatin1(file)), QDir(programDir).filePath(QString::fromLatin1(file)));
}

// Every floor and edge entry of one level set to v, over the whole capacity.
inline void fillLevel(MapSlot &slot, int level, quint8 v)
{
    for (auto &row : slot.levels[level].floorGrid)
        row.fill(v);
    for (auto &row : slot.levels[level].vWallGrid)
        row.fill(v);
    for (auto &row : slot.levels[level].hWallGrid)
        row.fill(v);
}

// A string of exactly these UTF-16 code units, lone surrogate halves and NULs too.
inline QString units(std::initializer_list<char16_t> list)
{
    QString s;
    for (char16_t u : list)
        s += QChar(u);
    return s;
}

} // namespace tess
