// settings.dat, memo.html and preferences.ini whose writes fail part way (a full disk, here a file size limit at
// chosen offsets): the failure is seen, and told to the user once in words where the window
// tells it; the old file stays byte for byte and no temporary file is left; the memo view then
// shows the text from memory.
#include "core/memopane.h"
#include "shell/memohtml.h"
#include "shell/preferences.h"
#include "shell/programfiles.h"
#include "shell/session.h"
#include "core/texts.h"
#include "scriptedprompts.h"
#include "testsupport.h"
#include "writelimit.h"

#include <QDir>
#include <QTest>

using namespace tess;
using namespace tess::testing;

namespace {

// Forty lines numbered 0 to 39, joined by 39 newlines with none at the end: 429 characters,
// against the eight of the old memo.html text.
QString longMemo()
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("地下%1階の宝箱と罠").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// What was told on one line of the table, with the test's folder as "<dir>", so that the
// expected text is one for all rows.
QByteArray toldIn(const QStringList &told, const QString &dir = QString())
{
    QString text = told.join(QLatin1Char('|')).replace(QLatin1Char('\n'), QStringLiteral(" / "));
    if (!dir.isEmpty())
        text.replace(QDir::toNativeSeparators(dir), QStringLiteral("<dir>"));
    return text.toUtf8();
}

const QMap<QString, WriterCase> &writers()
{
    static const QMap<QString, WriterCase> cases{
        {QStringLiteral("settings.dat"),
         {[](const QString &dir) {
              putFile(settingsFilePath(dir), " 4605 \r\n 2400 \r\n 6000 \r\n 7500 \r\n 1500 \r\n\"\"\r\n");
          },
          [](const QString &dir) {
              const WindowSettings s{1234, 2345, 9876, 8765, 2000, "a longer text than the old one"};
              return QByteArray(closeSession(dir, s) ? "written" : "not written");
          },
          "not written", "written"}},
        {QStringLiteral("memo.html"),
         {[](const QString &dir) { putFile(memoHtmlPath(dir), "old memo\r\n"); },
          [](const QString &dir) {
              const QString memo = longMemo();
              QByteArray report = writeMemoHtml(memoHtmlPath(dir), memo) == WriteError::None ? "written" : "not written";
              const bool pageShowsMemo = makeMemoPage(memoHtmlPath(dir), memo) == boxTextToMemo(memo) + "\r\n";
              return report + (pageShowsMemo ? ", page shows the memo" : ", page wrong");
          },
          "not written, page shows the memo", "written, page shows the memo"}},
        {QStringLiteral("preferences.ini"),
         {[](const QString &dir) { putFile(QDir(dir).filePath(Preferences::fileName()), "[General]\nview/zoom=200\n"); },
          [](const QString &dir) {
              const bool written = Preferences(dir).setValue(QStringLiteral("showLevelBelow"), QStringLiteral("true"));
              return QByteArray(written ? "written" : "not written");
          },
          "not written", "written"}},
        {QStringLiteral("settings.dat at exit, told"),
         {[](const QString &dir) {
              putFile(settingsFilePath(dir), " 4605 \r\n 2400 \r\n 6000 \r\n 7500 \r\n 1500 \r\n\"\"\r\n");
          },
          [](const QString &dir) {
              ScriptedPrompts prompts;
              closeSessionTelling(dir, WindowSettings{1234, 2345, 9876, 8765, 2000, "a longer text"}, prompts);
              return toldIn(prompts.messages, dir);
          },
          toldIn({texts::settingsNotWritten(QStringLiteral("<dir>/settings.dat"))}), QByteArray()}},
        // Two changes of one value, each write of the same size: both fail or both go through.
        {QStringLiteral("preferences.ini, told once"),
         {[](const QString &dir) { putFile(QDir(dir).filePath(Preferences::fileName()), "[General]\nview/zoom=200\n"); },
          [](const QString &dir) {
              Preferences preferences(dir);
              QStringList told;
              preferences.reportFailuresTo([&told](const QString &path) { told << path; });
              preferences.setValue(QStringLiteral("zoom"), QStringLiteral("150"));
              preferences.setValue(QStringLiteral("zoom"), QStringLiteral("175"));
              return toldIn(told, dir);
          },
          "<dir>/preferences.ini", QByteArray()}},
    };
    return cases;
}

} // namespace

class ShellWriteFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void filesKeptWhole_data() { addLimitRows(writers().keys()); }
    void filesKeptWhole()
    {
        QFETCH(QString, writer);
        QFETCH(QString, offset);
        // The map is const, so an unknown name would give a default WriterCase, not an error; the
        // rows are built from this map's own keys.
        checkUnderLimit(writer, writers()[writer], offset);
    }
};

QTEST_GUILESS_MAIN(ShellWriteFaultsTest)
#include "test_shell_writefaults.moc"
