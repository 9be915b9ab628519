// Where the programs write for the user: beside the program while it can, else the
// per-user data folder.
#include "files/datafolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tess;

class FilesDataFolderTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the other slots. Test mode moves the standard locations away from
    // the real ones, so the recursive removal of the AppDataLocation folder below does not touch
    // the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void writableProgramFolder()
    {
        QTemporaryDir dir;
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(writableDataDir(dir.path()), dir.path());
        // The probe leaves nothing behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    void unwritableProgramFolder_data()
    {
        QTest::addColumn<QString>("why");
        // No branch of the test handles this value, so the program folder is simply never created.
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("read-only") << QStringLiteral("readonly");
    }
    void unwritableProgramFolder()
    {
        QFETCH(QString, why);
        QTemporaryDir dir;
        QString programDir = dir.filePath(QStringLiteral("program"));
        if (why == QStringLiteral("file")) {
            QFile file(programDir);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (why == QStringLiteral("readonly")) {
            QVERIFY(QDir().mkpath(programDir));
            QFile::setPermissions(programDir, QFile::ReadOwner | QFile::ExeOwner);
            // Root ignores the mode bits, so a folder without write permission proves nothing
            // there. The probe finds that out by trying, and the row is then skipped.
            QFile probe(QDir(programDir).filePath(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user writes into read-only folders (root)");
            }
        }
        const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Removing the folder first makes the isDir check below show that writableDataDir created
        // it, not that an earlier row left it behind.
        QDir(user).removeRecursively();
        QCOMPARE(writableDataDir(programDir), user);
        QVERIFY(QFileInfo(user).isDir()); // made on demand
        // The owner gets write permission back before QTemporaryDir cleans up.
        QFile::setPermissions(programDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(FilesDataFolderTest)
#include "test_files_datafolder.moc"
