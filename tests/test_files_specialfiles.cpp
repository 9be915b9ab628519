// Files that are not what their names say: pipes, devices, folders and files far larger
// than any map. Every reader refuses them at once, without waiting or filling memory, and
// a defaults file whose sizes no map file can hold is refused like an unreadable one.
#include "files/defaultsfile.h"
#include "files/mapfile.h"
#include "files/settingsblock.h"
#include "files/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace tess;

namespace {

// Places pipes, links, folders and oversized files where a map or defaults file is expected and
// checks that each reader turns them down. Special says what to make and Reader how to read it;
// makeSpecial and readerAccepts turn these values into actions, so one test can run every pairing.
// The other tests mark the borders of that refusal: exact byte limits, links to regular files,
// sizes inside a defaults file, and reads into a buffer used before. Files are made in a temporary
// folder of each test's own, so rows do not affect each other.
enum class Special { Pipe, DeviceLink, Folder, FolderLink, DanglingLink, OverMapLimit };
enum class Reader { Bytes, PlainBytes, MapFile, Defaults, NewMapDefaults };

QString fixture(const char *name) { return QStringLiteral(TESSAREL_TEST_DATA "/") + QLatin1String(name); }

// A file of size bytes that takes no room on disk.
bool makeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    // Growing a file with resize writes no data: the added part reads as zeros, and file systems
    // with sparse files give it no blocks.
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

bool makeSpecial(Special kind, const QString &path)
{
    // mkfifo takes a C string, so the path is first turned into the bytes the system uses for file
    // names.
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    // Nobody opens the writing end, so a reader that opened the pipe in the ordinary blocking way
    // would wait for ever.
    case Special::Pipe: return ::mkfifo(name.constData(), 0600) == 0;
    // This device reports no end of file, so reading until the end would go on until memory ran
    // out.
    case Special::DeviceLink: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Special::Folder: return QDir().mkdir(path);
    case Special::FolderLink: return QFile::link(QStringLiteral("/tmp"), path);
    // The target's name is not created, so the link exists but leads nowhere.
    case Special::DanglingLink: return QFile::link(path + QStringLiteral(".none"), path);
    // One byte over the larger limit, the smallest size that must be refused as a map.
    case Special::OverMapLimit: return makeSparse(path, MapFileByteLimit + 1);
    }
    return false;
}

// True when the reader took the file in.
bool readerAccepts(Reader reader, const QString &path)
{
    switch (reader) {
    case Reader::Bytes: return readFileBytes(path).has_value();
    case Reader::PlainBytes: return readPlainFileBytes(path).has_value();
    case Reader::MapFile: {
        auto slot = std::make_unique<MapSlot>();
        // Any result but CannotOpen counts as taken in, even a complaint about the content,
        // because the file was then opened and read.
        return readMapFileAt(path, *slot) != ReadError::CannotOpen;
    }
    case Reader::Defaults: {
        MapData map;
        return ReadDefaults(path, map) != ReadError::CannotOpen;
    }
    case Reader::NewMapDefaults: {
        MapData map;
        // This reader is given a folder and finds the file by name, so path must end in the name
        // it looks for.
        return defaultsFileReader(QFileInfo(path).path())(map);
    }
    }
    // Counts as accepted, so a value without a case would make the test fail and not pass
    // unnoticed.
    return true;
}

// The replacements match whole lines of the fixture, line end included; if its sizes were changed,
// they would replace nothing. A fixture that cannot be opened gives empty bytes, which the
// caller's check on write catches.
QByteArray defaultsWith(const QByteArray &rows, const QByteArray &cols)
{
    QFile file(fixture("defaults_small.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    bytes.replace("Tate = 14\r\n", "Tate = " + rows + "\r\n");
    bytes.replace("Yoko = 10\r\n", "Yoko = " + cols + "\r\n");
    return bytes;
}

} // namespace

// The macro has to stand outside any namespace and before the test data uses these enums as column
// types.
Q_DECLARE_METATYPE(Special)
Q_DECLARE_METATYPE(Reader)

class TestSpecialFiles : public QObject {
    Q_OBJECT
private slots:
    void refusedWithoutWaiting_data();
    void refusedWithoutWaiting();
    void sizeLimits_data();
    void sizeLimits();
    void linkToRegularFileReads();
    void plainReaderRefusesLinks();
    void readIntoAnEarlierBuffer_data();
    void readIntoAnEarlierBuffer();
    void defaultsSizes_data();
    void defaultsSizes();
};

void TestSpecialFiles::refusedWithoutWaiting_data()
{
    QTest::addColumn<Special>("kind");
    QTest::addColumn<Reader>("reader");
    const std::pair<const char *, Special> kinds[] = {
        {"pipe", Special::Pipe},
        {"link to /dev/zero", Special::DeviceLink},
        {"folder", Special::Folder},
        {"link to a folder", Special::FolderLink},
        {"dangling link", Special::DanglingLink},
        {"sparse file over 64 MB", Special::OverMapLimit},
    };
    const std::pair<const char *, Reader> readers[] = {
        {"bytes", Reader::Bytes},
        {"plain bytes", Reader::PlainBytes},
        {"map file", Reader::MapFile},
        {"defaults", Reader::Defaults},
        {"new map", Reader::NewMapDefaults},
    };
    // Six kinds by five readers give 30 rows, with names such as "pipe, map file".
    for (const auto &[kindName, kind] : kinds)
        for (const auto &[readerName, reader] : readers)
            QTest::addRow("%s, %s", kindName, readerName) << kind << reader;
}

void TestSpecialFiles::refusedWithoutWaiting()
{
    QFETCH(Special, kind);
    QFETCH(Reader, reader);
    QTemporaryDir dir;
    // The name the defaults reader looks for, so that every reader meets the same file.
    const QString path = dir.filePath(QStringLiteral("defalut.dat"));
    // Checked because a missing file would be refused as well, and the test would then pass
    // without having met the special one.
    QVERIFY(makeSpecial(kind, path));
    QVERIFY(!readerAccepts(reader, path));
}

void TestSpecialFiles::sizeLimits_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("size");
    QTest::newRow("empty file") << SmallFileByteLimit << qint64(0);
    QTest::newRow("exactly 1 MB") << SmallFileByteLimit << SmallFileByteLimit;
    QTest::newRow("1 MB and a byte") << SmallFileByteLimit << SmallFileByteLimit + 1;
    QTest::newRow("exactly 64 MB") << MapFileByteLimit << MapFileByteLimit;
    QTest::newRow("64 MB and a byte") << MapFileByteLimit << MapFileByteLimit + 1;
    // The first factor is made 64-bit because the product, 3221225472, does not fit a 32-bit int.
    QTest::newRow("3 GB") << MapFileByteLimit << qint64(3) * 1024 * 1024 * 1024;
}

void TestSpecialFiles::sizeLimits()
{
    QFETCH(qint64, limit);
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.map"));
    QVERIFY(makeSparse(path, size));
    const auto bytes = readFileBytes(path, limit);
    // The limit itself is allowed: 1 MB passes under a limit of 1 MB, one byte more does not.
    QCOMPARE(bytes.has_value(), size <= limit);
    if (bytes)
        QCOMPARE(bytes->size(), size);
}

// Shows that links are not refused as such: the links in the table above fail because of what they
// lead to.
void TestSpecialFiles::linkToRegularFileReads()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("linked.map"));
    QVERIFY(QFile::link(fixture("map5x5.map"), link));
    auto slot = std::make_unique<MapSlot>();
    QCOMPARE(readMapFileAt(link, *slot), ReadError::None);
    QCOMPARE(int(slot->data.Tate), 5);
}

// The reader of the editor's own files reads the file itself, never through a link to one.
void TestSpecialFiles::plainReaderRefusesLinks()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("linked.map"));
    QVERIFY(QFile::link(fixture("map5x5.map"), link));
    // The same link is first read by the reader that follows links, which shows that it works, so
    // the refusal below is due to its being a link.
    QVERIFY(readFileBytes(link));
    QVERIFY(!readPlainFileBytes(link));
    QCOMPARE(readPlainFileBytes(fixture("map5x5.map")), readFileBytes(fixture("map5x5.map")));
}

void TestSpecialFiles::defaultsSizes_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QByteArray>("cols");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as shipped") << QByteArray("14") << QByteArray("10") << true;
    QTest::newRow("101 by 101, the most a file holds") << QByteArray("101") << QByteArray("101") << true;
    QTest::newRow("Tate 102") << QByteArray("102") << QByteArray("10") << false;
    QTest::newRow("Tate 200") << QByteArray("200") << QByteArray("10") << false;
    QTest::newRow("Yoko 255") << QByteArray("14") << QByteArray("255") << false;
    // The row's text goes into the file as it stands, so a fraction reaches the reader and is
    // judged by its rounded value: 102 is over the most allowed, 101.
    QTest::newRow("Tate 101.5 rounds to 102") << QByteArray("101.5") << QByteArray("10") << false;
}

void TestSpecialFiles::defaultsSizes()
{
    QFETCH(QByteArray, rows);
    QFETCH(QByteArray, cols);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QFile file(defaultsFilePath(dir.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(defaultsWith(rows, cols)) > 0);
    // QFile buffers what is written, so the file must be closed before another reader opens it, or
    // part of the text could be missing.
    file.close();
    MapData map;
    QCOMPARE(defaultsFileReader(dir.path())(map), accepted);
    // The number is compared as text, which works because the accepted rows give Tate as a plain
    // whole number, 14 or 101.
    if (accepted)
        QCOMPARE(QByteArray::number(map.Tate), rows);
}

// A read may go into the buffer of an earlier one, but never into one that someone else
// still holds: that holder must keep its bytes. The bytes read are the file's either way.
void TestSpecialFiles::readIntoAnEarlierBuffer_data()
{
    QTest::addColumn<int>("earlierSize");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<bool>("stillHeld");
    // The result must be 100 bytes long, not 4096: the old buffer's size must not show through.
    QTest::newRow("a larger buffer, free") << 4096 << 100 << false;
    QTest::newRow("a larger buffer, still held") << 4096 << 100 << true;
    QTest::newRow("a smaller buffer") << 10 << 3000 << false;
    QTest::newRow("an empty file") << 4096 << 0 << false;
}

void TestSpecialFiles::readIntoAnEarlierBuffer()
{
    QFETCH(int, earlierSize);
    QFETCH(int, fileSize);
    QFETCH(bool, stillHeld);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("next.map"));
    QByteArray content(fileSize, 'n');
    // Runs through the alphabet, so that bytes out of place or left over from the earlier buffer
    // of e's would show.
    for (int i = 0; i < fileSize; ++i)
        content[i] = char('a' + i % 26);
    QCOMPARE(writeFileBytes(path, content), WriteError::None);
    QByteArray earlier(earlierSize, 'e');
    // Copying a QByteArray shares its data until one side changes, so holder and earlier point to
    // the same bytes here. Without a holder the moved buffer has a single owner and may be reused.
    const QByteArray holder = stillHeld ? earlier : QByteArray();
    const auto bytes = readFileBytesInto(path, std::move(earlier));
    QVERIFY(bytes);
    QCOMPARE(*bytes, content);
    // Compared with a freshly made array, since earlier has been moved from and says nothing about
    // the old bytes.
    if (stillHeld)
        QCOMPARE(holder, QByteArray(earlierSize, 'e'));
}

QTEST_APPLESS_MAIN(TestSpecialFiles)
#include "test_files_specialfiles.moc"
