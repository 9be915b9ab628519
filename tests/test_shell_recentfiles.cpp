// The recent-files list: newest first, one entry per file however it is named, eight at most,
// kept in preferences.ini, and its menu captions.

#include "shell/preferences.h"
#include "shell/recentfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tess;

class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void withFirst_data();
    void withFirst();
    void keptInPreferences();
    void unwritablePreferencesKeepTheList();
    void itemCaption_data();
    void itemCaption();
};

void RecentFilesTest::withFirst_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first of all") << QStringList{} << "/m/a.map" << QStringList{"/m/a.map"};
    QTest::newRow("newest first") << QStringList{"/m/a.map"} << "/m/b.map" << QStringList{"/m/b.map", "/m/a.map"};
    QTest::newRow("again: moved up, once")
        << QStringList{"/m/c.map", "/m/b.map", "/m/a.map"} << "/m/b.map" << QStringList{"/m/b.map", "/m/c.map", "/m/a.map"};
    QTest::newRow("named another way") << QStringList{"/m/a.map", "/m/b.map"} << "/m/x/../b.map"
                                       << QStringList{"/m/b.map", "/m/a.map"};
    QTest::newRow("case tells files apart") << QStringList{"/m/A.map"} << "/m/a.map" << QStringList{"/m/a.map", "/m/A.map"};
    QStringList eight;
    for (int n = 1; n <= 8; ++n)
        eight << QStringLiteral("/m/%1.map").arg(n);
    QTest::newRow("the oldest dropped") << eight << "/m/9.map" << (QStringList{"/m/9.map"} + eight.mid(0, 7));
    QTest::newRow("full, one moved up") << eight << "/m/8.map" << (QStringList{"/m/8.map"} + eight.mid(0, 7));
}

void RecentFilesTest::withFirst()
{
    QFETCH(QStringList, list);
    QFETCH(QString, path);
    QTEST(recentfiles::withFirst(list, path), "expected");
}

// A relative name is kept as the file it names; the list reads back in its order, and entries
// a hand-edited file leaves empty or twice are skipped.
void RecentFilesTest::keptInPreferences()
{
    QTemporaryDir dir;
    Preferences p(dir.path());
    QVERIFY(recentfiles::listed(p).isEmpty());
    QVERIFY(recentfiles::remember(p, QStringLiteral("/m/a b&c.map")));
    QVERIFY(recentfiles::remember(p, QStringLiteral("rel.map")));
    const QString rel = QDir::current().absoluteFilePath(QStringLiteral("rel.map"));
    QCOMPARE(recentfiles::listed(Preferences(dir.path())), (QStringList{rel, "/m/a b&c.map"}));
    // Several maps in one write: the same list as one by one, the last one newest.
    QVERIFY(recentfiles::rememberAll(p, {QStringLiteral("/m/d.map"), QStringLiteral("/m/a b&c.map"), QStringLiteral("/m/e.map")}));
    QCOMPARE(recentfiles::listed(p), (QStringList{"/m/e.map", "/m/a b&c.map", "/m/d.map", rel}));

    QFile file(p.path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\nrecentFile1=/m/x.map\nrecentFile2=\nrecentFile3=/m/x.map\nrecentFile4=/m/y.map\n"
               "recentFile9=/m/z.map\n");
    file.close();
    QCOMPARE(recentfiles::listed(p), (QStringList{"/m/x.map", "/m/y.map"}));
}

void RecentFilesTest::unwritablePreferencesKeepTheList()
{
    QTemporaryDir dir;
    // A plain file stands where the data folder would be.
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("data"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Preferences p(blocker);
    QVERIFY(!recentfiles::remember(p, QStringLiteral("/m/a.map")));
    QVERIFY(recentfiles::listed(p).isEmpty());
    // A path whose blanks would not read back is refused, the list as it was.
    Preferences good(dir.path());
    QVERIFY(recentfiles::remember(good, QStringLiteral("/m/a.map")));
    QVERIFY(!recentfiles::remember(good, QStringLiteral("/m/b.map ")));
    QCOMPARE(recentfiles::listed(good), QStringList{"/m/a.map"});
}

void RecentFilesTest::itemCaption_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << 1 << "/m/a.map" << QDir::toNativeSeparators("&1 /m/a.map");
    QTest::newRow("& kept as text") << 8 << "/m/R&D.map" << QDir::toNativeSeparators("&8 /m/R&&D.map");
}

void RecentFilesTest::itemCaption()
{
    QFETCH(int, number);
    QFETCH(QString, path);
    QTEST(recentfiles::itemCaption(number, path), "expected");
}

QTEST_GUILESS_MAIN(RecentFilesTest)
#include "test_shell_recentfiles.moc"
