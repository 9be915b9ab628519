// The notes of a region's cells: what copy, paste, move, cut and delete do to them, and how
// the clipboard text carries them (a region without notes keeps the text it always had).

#include "editing/regionnotes.h"
#include "editing/regiontext.h"

#include <QTest>

using namespace tess;

namespace {

constexpr int ShownLevel = 1;

CellNote note(const QString &marker, const QString &text) { return CellNote{marker, text}; }

// A map of 6 rows by 8 columns with notes at (1, 1) "A", (2, 1) "B" and (7, 5) "Z".
std::unique_ptr<MapSlot> noted()
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 6;
    slot->data.Yoko = 8;
    slot->data.MaxFloor = 2;
    slot->data.NowFloor = ShownLevel;
    slot->levels[ShownLevel].notes.insert(noteKey(1, 1), note(QStringLiteral("A"), QStringLiteral("鍵")));
    slot->levels[ShownLevel].notes.insert(noteKey(2, 1), note(QStringLiteral("B"), QStringLiteral("罠")));
    slot->levels[ShownLevel].notes.insert(noteKey(7, 5), note(QStringLiteral("Z"), QStringLiteral("出口")));
    // The same cell as "A" but on level 0, so an edit that read the wrong level would pick up this
    // note.
    slot->levels[0].notes.insert(noteKey(1, 1), note(QStringLiteral("0"), QStringLiteral("another level")));
    return slot;
}

// The level's notes after the changes, as "col,row=marker" in key order.
QStringList after(const MapSlot &slot, const std::vector<NoteChange> &changes, bool forward = true)
{
    // Works on a copy, so the slot keeps its notes and the forward and backward calls for one edit
    // start from the same ones.
    LevelNotes notes = slot.levels[ShownLevel].notes;
    applyNoteChanges(notes, changes, forward);
    QStringList out;
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        out << QStringLiteral("%1,%2=%3").arg(noteCol(it.key())).arg(noteRow(it.key())).arg(it->marker);
    return out;
}

} // namespace

class TestEditingRegionNotes : public QObject {
    Q_OBJECT
private slots:
    void copyTakesTheNotesOfItsCells();
    void editsOfNotes_data();
    void editsOfNotes();
    void textWithoutNotesIsAsBefore();
    void textCarriesEveryCharacter();
    void malformedNotesAreRefused_data();
    void malformedNotesAreRefused();
};

void TestEditingRegionNotes::copyTakesTheNotesOfItsCells()
{
    auto slot = noted();
    // From column 2 and row 1 the 8 by 6 map has 6 columns and 5 rows left. Keys in the region
    // count from its own corner: "B" at (2, 1) becomes (0, 0) and "Z" at (7, 5) becomes (5, 4),
    // while "A" in column 1 stays out.
    const Region region = copyRegion(*slot, ShownLevel, CellRect{2, 1, 7, 9}); // clipped to 6 x 5
    QCOMPARE(region.cols, 6);
    QCOMPARE(region.rows, 5);
    QCOMPARE(region.notes.keys(), (QList<quint16>{noteKey(0, 0), noteKey(5, 4)}));
    QCOMPARE(region.notes.value(noteKey(0, 0)).marker, QStringLiteral("B"));
    QCOMPARE(region.notes.value(noteKey(5, 4)).text, QStringLiteral("出口"));
}

void TestEditingRegionNotes::editsOfNotes_data()
{
    // The words are column, row and then the size in columns and rows; after the arrow comes the
    // target's column and row. A paste names no size, as its source is 2 by 2.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("delete") << QStringLiteral("clear 1 1 2 1") << QStringList{QStringLiteral("7,5=Z")};
    QTest::newRow("delete cells without notes") << QStringLiteral("clear 3 0 4 4")
                                                << QStringList{"1,1=A", "2,1=B", "7,5=Z"};
    // The pasted cells take the region's notes, or none: "A" and "B" are written over by the
    // empty cells above them, and come again a row lower.
    QTest::newRow("paste over notes") << QStringLiteral("paste 1 0 -> 1 1")
                                      << QStringList{"1,2=A", "2,2=B", "7,5=Z"};
    // "A" lands on (7, 4) and "B" would fall on column 8, outside. The region's empty second row
    // lands on (7, 5) and removes "Z".
    QTest::newRow("paste clipped at the edge") << QStringLiteral("paste 1 1 -> 7 4")
                                               << QStringList{"1,1=A", "2,1=B", "7,4=A"};
    // (2, 1) is both left and entered: it has to end with "A", so emptying the source must not win
    // over the arriving note.
    QTest::newRow("move one right, overlapping") << QStringLiteral("move 1 1 2 1 -> 2 1")
                                                 << QStringList{"2,1=A", "3,1=B", "7,5=Z"};
    // "A" replaces "Z" in the last cell. "B" would go to column 8 and disappears, since its old
    // cell is emptied as well.
    QTest::newRow("move off the map") << QStringLiteral("move 1 1 2 1 -> 7 5")
                                      << QStringList{"7,5=A"};
    QTest::newRow("move in place") << QStringLiteral("move 1 1 2 1 -> 1 1") << QStringList{"1,1=A", "2,1=B", "7,5=Z"};
}

// Each edit planned on the map, applied, then undone: undo gives the notes back.
void TestEditingRegionNotes::editsOfNotes()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, expected);
    auto slot = noted();
    const QStringList w = edit.split(QLatin1Char(' '));
    std::vector<NoteChange> changes;
    if (w[0] == QLatin1String("clear")) {
        changes = clearNoteChanges(*slot, ShownLevel, CellRect{w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt()});
    } else if (w[0] == QLatin1String("paste")) {
        const Region region = copyRegion(*slot, ShownLevel, CellRect{w[1].toInt(), w[2].toInt(), 2, 2});
        // Word 3 is the arrow, so the target starts at word 4; in a move the arrow is word 5 and
        // the target starts at word 6.
        changes = pasteNoteChanges(*slot, ShownLevel, region, w[4].toInt(), w[5].toInt());
    } else {
        const CellRect rect{w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt()};
        changes = moveNoteChanges(*slot, ShownLevel, rect, w[6].toInt(), w[7].toInt());
    }
    QCOMPARE(after(*slot, changes), expected);
    QCOMPARE(after(*slot, changes, false), (QStringList{"1,1=A", "2,1=B", "7,5=Z"}));
    // A move in place or a delete of cells without notes must therefore plan no change, not one
    // with equal sides.
    for (const NoteChange &change : changes)
        QVERIFY(change.before != change.after); // only cells whose note changes
    QCOMPARE(slot->levels[0].notes.size(), 1);
}

void TestEditingRegionNotes::textWithoutNotesIsAsBefore()
{
    // sized() takes rows first, while the text's size line gives columns first: one row of two
    // cells is written as "size 2 1".
    Region region = Region::sized(1, 2);
    region.floor(0, 1) = 10;
    region.hWall(1, 0) = 2;
    const QByteArray plain = "tessarel-region 1\nsize 2 1\nfloors\n0 10\nvwalls\n0 0 0\nhwalls\n0 0\n2 0\n";
    QCOMPARE(regionText(region), plain);
    region.notes.insert(noteKey(1, 0), note(QStringLiteral("宝"), QStringLiteral("a,b")));
    // A note's line holds column, row, marker and text. The first bare comma ends the marker, so a
    // comma inside the text is written with a backslash.
    QCOMPARE(regionText(region), plain + "notes\n1 0 宝,a\\,b\n");
    QVERIFY(readRegionText(plain + "notes\n1 0 宝,a\\,b\n") == region);
}

void TestEditingRegionNotes::textCarriesEveryCharacter()
{
    Region region = Region::sized(3, 4);
    // Half of a surrogate pair is no valid character and plain UTF-8 cannot carry it, so it
    // survives only if written as an escape.
    QString lone;
    lone += QChar(char16_t(0xD800));
    // The backslash and u0041 are six characters of the note itself. They must come back as typed
    // and not turn into an "A"; the line breaks must not split the note's line.
    region.notes.insert(noteKey(0, 0), note(QString(), QStringLiteral("line\r\nnext\n\\u0041 \"q\"")));
    region.notes.insert(noteKey(3, 0), note(QStringLiteral("🔑"), lone + QStringLiteral(",x") + QChar(u'\0')));
    region.notes.insert(noteKey(3, 2), note(QStringLiteral("長い記号"), QString()));
    const QByteArray text = regionText(region);
    // Two head lines, then a title line for each part with its rows: 3 of floors, 3 of vertical
    // walls, 4 of horizontal walls and 3 notes, 19 in total.
    QCOMPARE(text.count('\n'), 2 + (1 + 3) + (1 + 3) + (1 + 4) + (1 + 3)); // one line per note
    const std::optional<Region> read = readRegionText(text);
    QVERIFY(read.has_value());
    QVERIFY(*read == region);
    QCOMPARE(regionText(*read), text);
}

void TestEditingRegionNotes::malformedNotesAreRefused_data()
{
    QTest::addColumn<QByteArray>("notes");
    // A region without notes has no such part, so a title with nothing under it is refused.
    QTest::newRow("no note") << QByteArray("notes\n");
    QTest::newRow("other word") << QByteArray("note\n0 0 a,b\n");
    // The region is two columns by one row, so column 2 and row 1 are the first values outside.
    QTest::newRow("cell outside") << QByteArray("notes\n2 0 a,b\n");
    QTest::newRow("row outside") << QByteArray("notes\n0 1 a,b\n");
    // Notes must come in strictly rising key order, which also rules out two notes for one cell.
    QTest::newRow("out of order") << QByteArray("notes\n1 0 a,b\n0 0 a,b\n");
    QTest::newRow("twice") << QByteArray("notes\n0 0 a,b\n0 0 a,b\n");
    QTest::newRow("no comma") << QByteArray("notes\n0 0 ab\n");
    QTest::newRow("bare comma") << QByteArray("notes\n0 0 a,b,c\n");
    // "A" can be written plainly, so its escape is refused, as are lower-case hex digits in the
    // next row: a note has just one accepted spelling.
    QTest::newRow("second spelling") << QByteArray("notes\n0 0 \\u0041,b\n");
    QTest::newRow("lower-case code unit") << QByteArray("notes\n0 0 \\u001f,b\n");
    QTest::newRow("bad escape") << QByteArray("notes\n0 0 a,\\q\n");
    QTest::newRow("bad UTF-8") << QByteArray("notes\n0 0 a,\xFF\n");
    QTest::newRow("CR") << QByteArray("notes\n0 0 a,b\r\n");
    QTest::newRow("no final LF") << QByteArray("notes\n0 0 a,b");
}

void TestEditingRegionNotes::malformedNotesAreRefused()
{
    QFETCH(QByteArray, notes);
    const QByteArray plain = "tessarel-region 1\nsize 2 1\nfloors\n0 10\nvwalls\n0 0 0\nhwalls\n0 0\n2 0\n";
    // Proves that the plain part and a well-formed note are accepted, so a refusal below comes
    // from the row's notes.
    QVERIFY(readRegionText(plain + "notes\n1 0 a,b\n").has_value());
    QVERIFY(!readRegionText(plain + notes).has_value());
}

QTEST_GUILESS_MAIN(TestEditingRegionNotes)
#include "test_editing_regionnotes.moc"
