// preferences.ini: values read back across runs, written when they change, a missing or
// garbled file leaving the defaults, and text that would break the file refused.

#include "shell/preferences.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tess;

class PreferencesTest : public QObject {
    Q_OBJECT
private slots:
    void lastsAcrossRuns();
    void garbledFileKeepsDefaults();
    void refusesTextThatBreaksTheFile();
    void holdersKeepEachOthersValues();
    void unwritableFolderIsReported();
    void severalValuesInOneWrite();
};

void PreferencesTest::lastsAcrossRuns()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("preferences.ini"));
    {
        Preferences p(dir.path());
        QVERIFY(!p.flag(QStringLiteral("showLevelBelow")));
        QVERIFY(!QFile::exists(path)); // nothing written before a change
        QVERIFY(p.setFlag(QStringLiteral("showLevelBelow"), true));
        QVERIFY(p.setValue(QStringLiteral("zoom"), QStringLiteral("150")));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[General]\nshowLevelBelow=true\nzoom=150\n"));
    Preferences again(dir.path());
    QVERIFY(again.flag(QStringLiteral("showLevelBelow")));
    QCOMPARE(again.value(QStringLiteral("zoom")).toInt(), 150);
}

void PreferencesTest::garbledFileKeepsDefaults()
{
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(QStringLiteral("preferences.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xff\xfe") + QByteArray(1, '\0')
               + QByteArray("junk\n=nothing\n[Other]\nshowLevelAbove=true\n[General]\nshowLevelBelow=maybe\n"));
    file.close();
    Preferences p(dir.path());
    QVERIFY(!p.flag(QStringLiteral("showLevelAbove")));
    QVERIFY(p.flag(QStringLiteral("showLevelBelow"), true)); // not a flag: the fallback
    QVERIFY(!p.flag(QStringLiteral("showLevelBelow"), false));
}

void PreferencesTest::refusesTextThatBreaksTheFile()
{
    QTemporaryDir dir;
    Preferences p(dir.path());
    QVERIFY(!p.setValue(QStringLiteral("a=b"), QStringLiteral("1")));
    QVERIFY(!p.setValue(QStringLiteral("name"), QStringLiteral("two\nlines")));
    // The reader takes the blanks around a value away: such a value would not read back.
    QVERIFY(!p.setValue(QStringLiteral("name"), QStringLiteral(" /a path")));
    QVERIFY(!p.setValue(QStringLiteral("name"), QStringLiteral("/a path\t")));
    // Several values at once: one refused, none written.
    QVERIFY(!p.setValues({{QStringLiteral("good"), QStringLiteral("1")}, {QStringLiteral("bad"), QStringLiteral("x\r")}}));
    QVERIFY(p.value(QStringLiteral("name")).toString().isEmpty());
    QVERIFY(!QFile::exists(QDir(dir.path()).filePath(QStringLiteral("preferences.ini"))));
}

// The window and the adjacent-level display each hold the preferences: a change through one
// never drops what the other wrote.
void PreferencesTest::holdersKeepEachOthersValues()
{
    QTemporaryDir dir;
    Preferences zoom(dir.path());
    Preferences levels(dir.path());
    QVERIFY(zoom.setValue(QStringLiteral("view/zoom"), 300));
    QVERIFY(levels.setFlag(QStringLiteral("showLevelAbove"), true));
    QVERIFY(zoom.setValue(QStringLiteral("view/zoom"), 200));
    const Preferences next(dir.path());
    QCOMPARE(next.value(QStringLiteral("view/zoom"), 100).toInt(), 200);
    QVERIFY(next.flag(QStringLiteral("showLevelAbove")));
}

void PreferencesTest::unwritableFolderIsReported()
{
    QTemporaryDir dir;
    // A plain file stands where the folder would be.
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Preferences prefs(blocker.fileName());
    QVERIFY(!prefs.setValue(QStringLiteral("view/zoom"), 400));
    QCOMPARE(prefs.value(QStringLiteral("view/zoom"), 100).toInt(), 100);
}

// A list kept as several names is written at once, beside the values already there.
void PreferencesTest::severalValuesInOneWrite()
{
    QTemporaryDir dir;
    Preferences p(dir.path());
    QVERIFY(p.setFlag(QStringLiteral("modeKeys"), false));
    QVERIFY(p.setValues({{QStringLiteral("recentFile1"), QStringLiteral("/m/b.map")},
                         {QStringLiteral("recentFile2"), QStringLiteral("/m/a=b.map")}}));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("preferences.ini"));
    QCOMPARE(fileBytes(path), QByteArray("[General]\nmodeKeys=false\nrecentFile1=/m/b.map\nrecentFile2=/m/a=b.map\n"));
    QCOMPARE(p.value(QStringLiteral("recentFile2")).toString(), QStringLiteral("/m/a=b.map"));
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "test_shell_preferences.moc"
