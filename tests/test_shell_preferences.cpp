// The preferences file: a value comes back as set, in a later run too; what is absent gives
// the fallback; a value as stored is not written again; a folder that cannot be written says so.
#include "shell/preferences.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace tess;

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void keptBetweenRuns()
    {
        QTemporaryDir dir;
        Preferences first(dir.path());
        QCOMPARE(first.value("modeKeys", true).toBool(), true);
        QVERIFY(!QFileInfo::exists(first.path())); // reading writes nothing
        QVERIFY(first.setValue("modeKeys", false));
        QCOMPARE(first.path(), dir.filePath("preferences.ini"));
        const Preferences later(dir.path());
        QCOMPARE(later.value("modeKeys", true).toBool(), false);
        QCOMPARE(later.value("other", 7).toInt(), 7);
    }

    // In a folder that cannot be written: a value as stored is no write and no failure; a new
    // value fails and says so.
    void unwritableFolder()
    {
        if (geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QTemporaryDir dir;
        Preferences prefs(dir.path());
        QVERIFY(prefs.setValue("modeKeys", false));
        QVERIFY(QFile::setPermissions(prefs.path(), QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(prefs.setValue("modeKeys", false));
        QVERIFY(!prefs.setValue("modeKeys", true));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(prefs.value("modeKeys", true).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "test_shell_preferences.moc"
