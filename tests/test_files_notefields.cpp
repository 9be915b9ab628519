// A note's marker and text as fields, one table for both readers: the field routines that
// the region text uses (escape and unescape of a string) and the notes file's own reader,
// which decodes a field straight from the file's bytes. Every spelling gives the same
// characters, or the same refusal, through both.
#include "core/texts.h"
#include "files/notesfile.h"
#include "files/notetext.h"
#include "testsupport.h"

#include <QTest>

using namespace tess;

namespace {

// Written: the writer spells the text so. Read: a spelling the writer never makes, which
// both readers still take. Refused: no field is spelt so.
enum class Spelling { Written, Read, Refused };

QByteArray header() { return QByteArray(NotesFileHeader) + "\r\n"; }

// The field as a marker on two cells (the second takes it from the reader's store of markers
// met before), or as a text.
QByteArray markerFile(const QByteArray &field)
{
    return header() + "1,1,1," + field + ",x\r\n1,3,1," + field + ",y\r\n";
}
QByteArray textFile(const QByteArray &field) { return header() + "1,2,1,m," + field + "\r\n"; }

std::unique_ptr<MapSlot> smallMap()
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 5;
    slot->data.Yoko = 5;
    slot->data.MaxFloor = 0;
    return slot;
}

} // namespace

Q_DECLARE_METATYPE(Spelling)

class NoteFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void bothReadersAgree_data();
    void bothReadersAgree();
};

void NoteFieldsTest::bothReadersAgree_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Spelling>("spelling");
    const auto row = [](const char *name, const QString &text, const QString &field, Spelling spelling) {
        QTest::newRow(name) << text << field << spelling;
    };
    const auto W = Spelling::Written;
    const auto R = Spelling::Read;
    const auto X = Spelling::Refused;
    row("empty", QString(), QString(), W);
    row("plain ASCII", QStringLiteral("Door 3 ~"), QStringLiteral("Door 3 ~"), W);
    row("two-byte character", QStringLiteral("é"), QStringLiteral("é"), W);
    row("Japanese", QStringLiteral("宝箱の鍵"), QStringLiteral("宝箱の鍵"), W);
    row("byte order mark", units({0xFEFF, 'a'}), units({0xFEFF, 'a'}), W);
    row("backslash", QStringLiteral("\\"), QStringLiteral("\\\\"), W);
    row("backslash at the end", QStringLiteral("a\\"), QStringLiteral("a\\\\"), W);
    row("escape spelt out", QStringLiteral("\\u0041\\n"), QStringLiteral("\\\\u0041\\\\n"), W);
    row("comma", QStringLiteral("a,b,"), QStringLiteral("a\\,b\\,"), W);
    row("LF", QStringLiteral("a\nb"), QStringLiteral("a\\nb"), W);
    row("CR", QStringLiteral("\ra"), QStringLiteral("\\ra"), W);
    row("CR LF", QStringLiteral("a\r\nb"), QStringLiteral("a\\r\\nb"), W);
    row("U+0000", units({0}), QStringLiteral("\\u0000"), W);
    row("U+0001 and tab", units({1, 9}), QStringLiteral("\\u0001\\u0009"), W);
    row("U+001F", units({'x', 0x1F}), QStringLiteral("x\\u001F"), W);
    row("DEL", units({0x7F}), QStringLiteral("\\u007F"), W);
    row("U+0080 stands for itself", units({0x80, 0x85}), units({0x80, 0x85}), W);
    row("surrogate pair", units({0xD83D, 0xDD11}), units({0xD83D, 0xDD11}), W);
    row("non-BMP", units({0xD842, 0xDFB7, 'x', 0xDBFF, 0xDFFF}), units({0xD842, 0xDFB7, 'x', 0xDBFF, 0xDFFF}), W);
    row("lone high half at the end", units({'a', 0xD800}), QStringLiteral("a\\uD800"), W);
    row("lone low half first", units({0xDC00, 'a'}), QStringLiteral("\\uDC00a"), W);
    row("halves the wrong way round", units({0xDFFF, 0xDBFF}), QStringLiteral("\\uDFFF\\uDBFF"), W);

    row("letter as a code unit", QStringLiteral("A,"), QStringLiteral("\\u0041\\u002c"), R);
    row("lower-case hex", units({0x7F}), QStringLiteral("\\u007f"), R);
    row("pair as code units", units({0xD83D, 0xDD11}), QStringLiteral("\\uD83D\\uDD11"), R);
    row("raw tab and U+0001", units({9, 1}), units({9, 1}), R);
    row("raw DEL", units({'a', 0x7F}), units({'a', 0x7F}), R);

    row("lone backslash", QString(), QStringLiteral("\\"), X);
    row("backslash at the end, bare", QString(), QStringLiteral("ab\\"), X);
    row("unknown escape", QString(), QStringLiteral("\\t"), X);
    row("capital U", QString(), QStringLiteral("\\U0041"), X);
    row("code unit cut short", QString(), QStringLiteral("a\\u004"), X);
    row("code unit not hex", QString(), QStringLiteral("\\u00G1"), X);
    row("bare comma", QString(), QStringLiteral("a,b"), X);
    row("bare CR", QString(), QStringLiteral("a\rb"), X);
    row("bare LF", QString(), QStringLiteral("a\nb"), X);
    row("bare LF at the end", QString(), QStringLiteral("a\n"), X);
}

// Each spelling through the string routines and through a notes file, as marker and as text.
void NoteFieldsTest::bothReadersAgree()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(Spelling, spelling);
    const std::optional<QString> unescaped = unescapeNoteField(field);
    const auto mapSlot = smallMap();
    const MapData &map = mapSlot->data;
    const NotesFileRead asMarker = readNotesFile(markerFile(field.toUtf8()), map);
    const NotesFileRead asText = readNotesFile(textFile(field.toUtf8()), map);
    if (spelling == Spelling::Refused) {
        QVERIFY2(!unescaped, qPrintable(unescaped.value_or(QString())));
        QVERIFY(asMarker.refused);
        QCOMPARE(asMarker.problem, texts::notesBadLine(2));
        QVERIFY(asText.refused);
        QCOMPARE(asText.problem, texts::notesBadLine(2));
        return;
    }
    QCOMPARE(unescaped, std::optional<QString>(text));
    QCOMPARE(asMarker.problem, QString());
    QCOMPARE(asMarker.notes[0].value(noteKey(0, 0)), (CellNote{text, QStringLiteral("x")}));
    QCOMPARE(asMarker.notes[0].value(noteKey(2, 0)), (CellNote{text, QStringLiteral("y")}));
    QCOMPARE(asText.problem, QString());
    QCOMPARE(asText.notes[0].value(noteKey(1, 0)), (CellNote{QStringLiteral("m"), text}));
    if (spelling == Spelling::Read) {
        QVERIFY(escapeNoteField(text) != field);
        return;
    }
    QCOMPARE(escapeNoteField(text), field);
    auto slot = smallMap();
    slot->levels[0].notes.insert(noteKey(4, 4), CellNote{text, text});
    QCOMPARE(notesFileBytes(*slot), header() + "1,5,5," + field.toUtf8() + "," + field.toUtf8() + "\r\n");
}

QTEST_GUILESS_MAIN(NoteFieldsTest)
#include "test_files_notefields.moc"
