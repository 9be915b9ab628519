// What the note dialog's boxes make of a note, and which note's text the canvas's tooltip
// shows at a pointer position.
#include "editing/noteinput.h"

#include <QTest>

using namespace tess;

// Lets QTest carry the optional note through a QVariant as a column type. It has to stand outside
// any namespace and before the first use of the type.
Q_DECLARE_METATYPE(std::optional<tess::CellNote>)

namespace {

constexpr double CellTwips = CellPx * TwipsPerPixel;
// The middle of cell (col, row) in twips from the canvas's corner, at 100 %.
double middle(int index) { return MarginTw + index * CellTwips + CellTwips / 2; }

// A map of 6 columns and 5 rows with its second level shown, built afresh for every data row so
// that a test may change notes or mode freely.
struct Scene {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;

    Scene()
    {
        table->mapCount = 1;
        table->currentMap = 1;
        MapData &d = table->current().data;
        d.Tate = 5;
        d.Yoko = 6;
        d.MaxFloor = 2;
        // Levels are counted from 0, so the notes in levels[1] are those shown and the one in
        // levels[0] is not.
        d.NowFloor = 1;
        app.mode = ModeEdit;
        // The tags are part of the text: the tip must return them unchanged. Keys are column
        // first, then row.
        table->current().levels[1].notes.insert(noteKey(2, 3), {QStringLiteral("K"), QStringLiteral("the key\nbehind <b>a</b> door")});
        table->current().levels[1].notes.insert(noteKey(0, 0), {QStringLiteral("T"), QString()});
        // Column 5, row 4 is the last cell of the map.
        table->current().levels[1].notes.insert(noteKey(5, 4), {QString(), QStringLiteral("last cell\r\nCR LF")});
        table->current().levels[0].notes.insert(noteKey(1, 1), {QString(), QStringLiteral("level one")});
    }
};

} // namespace

class EditingNotesTest : public QObject {
    Q_OBJECT
private slots:
    void boxesMakeANote_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<CellNote>>("note");
        QTest::newRow("both") << "K" << "a key" << std::optional(CellNote{"K", "a key"});
        QTest::newRow("marker alone") << "宝" << "" << std::optional(CellNote{"宝", ""});
        QTest::newRow("text alone: a triangle") << "" << "x" << std::optional(CellNote{"", "x"});
        // The marker is cut to two characters; the third is dropped without refusing the note.
        QTest::newRow("marker cut") << "ABC" << "" << std::optional(CellNote{"AB", ""});
        // U+2000B takes two QChars, so "a" and this character are three QChars but two characters.
        // The limit counts characters; cutting after two QChars would leave half a pair.
        QTest::newRow("pair kept whole") << "a\U0002000Bb" << "" << std::optional(CellNote{"a\U0002000B", ""});
        // The text is not trimmed, so the final line break stays. Blanks matter only when there is
        // nothing else, as in the last row.
        QTest::newRow("lines kept") << "" << "one\ntwo\n" << std::optional(CellNote{"", "one\ntwo\n"});
        QTest::newRow("empty: none") << "" << "" << std::optional<CellNote>();
        QTest::newRow("blank text: none") << "" << " \n\t" << std::optional<CellNote>();
    }
    void boxesMakeANote()
    {
        QFETCH(QString, marker);
        QFETCH(QString, text);
        QFETCH(std::optional<CellNote>, note);
        QCOMPARE(noteFromInput(marker, text), note);
    }

    void tipAtPointer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("tip");
        const int edit = ModeEdit;
        QTest::newRow("a note's text, markup as it is") << edit << middle(2) << middle(3)
                                                        << "the key\nbehind <b>a</b> door";
        // 115 twips to the left and down from the middle is still inside the cell, so the whole
        // cell answers and not just its centre.
        QTest::newRow("cell's corner still the cell") << edit << middle(2) - 115 << middle(3) + 115
                                                       << "the key\nbehind <b>a</b> door";
        QTest::newRow("next cell: none") << edit << middle(3) << middle(3) << "";
        QTest::newRow("marker without text: none") << edit << middle(0) << middle(0) << "";
        // The note was stored with CR LF; the tip has a plain LF.
        QTest::newRow("last cell, lines joined by LF") << edit << middle(5) << middle(4) << "last cell\nCR LF";
        QTest::newRow("label band: none") << edit << 100.0 << middle(0) << "";
        // Columns run from 0 to 5, so the middle of column 6 is just past the edge.
        QTest::newRow("right of the map: none") << edit << middle(6) << middle(4) << "";
        QTest::newRow("another level's note: none") << edit << middle(1) << middle(1) << "";
        // The pointer position is halved before the cell is looked up, margin included, so twice
        // the middle of cell (2, 3) finds that cell again.
        QTest::newRow("double view: cells twice as large") << int(ModeDoubleView) << 2 * middle(2) << 2 * middle(3)
                                                           << "the key\nbehind <b>a</b> door";
        // The same place as at normal size, once halved, falls on a cell nearer the corner that
        // has no text.
        QTest::newRow("double view, unhalved place: none") << int(ModeDoubleView) << middle(2) << middle(3) << "";
        QTest::newRow("no map shown") << int(ModeNoMap) << middle(2) << middle(3) << "";
    }
    void tipAtPointer()
    {
        QFETCH(int, mode);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, tip);
        Scene s;
        // Replaces the edit mode that Scene sets.
        s.app.mode = mode;
        QCOMPARE(noteTipAt(*s.table, s.app, x, y), tip);
    }

    // A text too long for the screen is cut, by lines and by characters, and says so.
    void longTextsAreCut()
    {
        Scene s;
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines << QString::number(i);
        s.table->current().levels[1].notes[noteKey(2, 3)].text = lines.join('\n');
        QString tip = noteTipAt(*s.table, s.app, middle(2), middle(3));
        // One line break fewer than lines, so this means exactly NoteTipLines lines.
        QCOMPARE(tip.count('\n'), NoteTipLines - 1);
        // The lines are numbered from 0, so the last one kept is the thirtieth. The ellipsis is
        // attached to it and does not take a line of its own.
        QVERIFY(tip.endsWith(QStringLiteral("29…")));
        // The final character needs two QChars, which makes the text one QChar longer than the
        // limit. A cut right at the limit would split the pair, so the whole character has to go.
        s.table->current().levels[1].notes[noteKey(2, 3)].text = QString(NoteTipCharacters - 1, 'a') + QStringLiteral("\U0002000B");
        tip = noteTipAt(*s.table, s.app, middle(2), middle(3));
        QCOMPARE(tip, QString(NoteTipCharacters - 1, 'a') + QStringLiteral("…")); // the pair is not halved
        // A text of exactly the limit is shown whole, without an ellipsis.
        s.table->current().levels[1].notes[noteKey(2, 3)].text = QString(NoteTipCharacters, 'b');
        QCOMPARE(noteTipAt(*s.table, s.app, middle(2), middle(3)), QString(NoteTipCharacters, 'b'));
    }
};

QTEST_MAIN(EditingNotesTest)
#include "test_editing_notes.moc"
