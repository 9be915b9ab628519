// The preferences file: values kept across instances, a fallback for what is missing, an
// unchanged value not rewritten, and a folder that cannot be written reported.
#include "shell/preferences.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tess;

class PreferencesTest : public QObject {
    Q_OBJECT
private slots:
    void keptAcrossInstances();
    void unchangedValueLeavesTheFile();
    void unwritableFolderIsReported();
};

void PreferencesTest::keptAcrossInstances()
{
    QTemporaryDir dir;
    Preferences first(dir.path());
    QCOMPARE(first.value(QStringLiteral("view/zoom"), 100).toInt(), 100);
    QVERIFY(first.setValue(QStringLiteral("view/zoom"), 300));
    QVERIFY(first.setValue(QStringLiteral("other"), QStringLiteral("a")));
    const Preferences second(dir.path());
    QCOMPARE(second.value(QStringLiteral("view/zoom"), 100).toInt(), 300);
    QCOMPARE(second.value(QStringLiteral("other")).toString(), QStringLiteral("a"));
    QCOMPARE(second.path(), dir.filePath(QStringLiteral("preferences.ini")));
}

void PreferencesTest::unchangedValueLeavesTheFile()
{
    QTemporaryDir dir;
    Preferences prefs(dir.path());
    QVERIFY(prefs.setValue(QStringLiteral("view/zoom"), 200));
    QFile::remove(prefs.path());
    QVERIFY(prefs.setValue(QStringLiteral("view/zoom"), 200)); // gone: written again
    QVERIFY(QFileInfo::exists(prefs.path()));
    QFile file(prefs.path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write("; a note of the user's\n");
    file.close();
    const qint64 size = QFileInfo(prefs.path()).size();
    QVERIFY(prefs.setValue(QStringLiteral("view/zoom"), 200));
    QCOMPARE(QFileInfo(prefs.path()).size(), size);
}

void PreferencesTest::unwritableFolderIsReported()
{
    QTemporaryDir dir;
    // A plain file stands where the folder would be.
    QFile blocker(dir.filePath(QStringLiteral("data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Preferences prefs(blocker.fileName());
    QVERIFY(!prefs.setValue(QStringLiteral("view/zoom"), 400));
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "test_shell_preferences.moc"
