// Finding a text in a map's notes and memos: width and case do not matter, every level is
// searched in a fixed order, and the kept folded texts follow every edit.
#include "editing/notesearch.h"

#include <QTest>

using namespace tess;

namespace {

// Ten by ten cells with MaxFloor 2, so levels 0 to 2 are searched. Level 3 holds matching text
// that has to stay out until a test raises MaxFloor. noteKey takes the column first, then the row.
std::unique_ptr<MapSlot> sampleMap()
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 10;
    slot->data.Yoko = 10;
    slot->data.MaxFloor = 2;
    slot->data.NowFloor = 0;
    slot->levels[0].notes.insert(noteKey(5, 1), {QStringLiteral("K"), QStringLiteral("ガーゴイルの鍵")});
    slot->levels[0].notes.insert(noteKey(2, 0), {QStringLiteral("宝"), QStringLiteral("Treasure chest")});
    slot->levels[2].notes.insert(noteKey(0, 9), {QStringLiteral("ｶﾞ"), QStringLiteral("")});
    // Four lines by index: B2F is 0, the room is 1, the blank line is 2 and the chest is 3, so a
    // blank line counts in the line numbers the tests expect.
    slot->levels[1].memo = QStringLiteral("B2F\r\nthe ガーゴイル room\r\n\r\nchest at the end");
    slot->levels[2].memo = QStringLiteral("nothing\r\nσκάλα κάτω");
    slot->levels[3].memo = QStringLiteral("ガーゴイル above the top level"); // beyond MaxFloor
    slot->levels[3].notes.insert(noteKey(1, 1), {QStringLiteral("ガ"), {}});
    return slot;
}

FoundItem noteItem(int level, int col, int row, const QString &marker, const QString &text)
{
    return {FoundItem::Kind::Note, level, col, row, -1, marker, text};
}
FoundItem memoItem(int level, int line, const QString &text) { return {FoundItem::Kind::MemoLine, level, -1, -1, line, {}, text}; }

} // namespace

Q_DECLARE_METATYPE(std::vector<tess::FoundItem>)

class NoteSearchTest : public QObject {
    Q_OBJECT
private slots:
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        // Seven characters become five, because the separate voicing marks after ｶ and ｺ join
        // their letters: folding can change a text's length and the positions in it.
        QTest::newRow("half-width kana with voicing") << "ｶﾞｰｺﾞｲﾙ" << "ガーゴイル";
        QTest::newRow("full-width capital") << "Ａ" << "a";
        QTest::newRow("capitals") << "Key" << "key";
        QTest::newRow("full-width digits") << "１２" << "12";
        QTest::newRow("Greek capital") << "Σ" << "σ";
        QTest::newRow("kanji unchanged") << "宝箱" << "宝箱";
        QTest::newRow("empty") << "" << "";
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldedForSearch(text), folded);
    }

    void finds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<FoundItem>>("found");
        const QString key = QStringLiteral("ガーゴイルの鍵");
        QTest::newRow("half-width finds full-width, note and memo")
            << "ｶﾞｰｺﾞｲﾙ"
            << std::vector{noteItem(0, 5, 1, "K", key), memoItem(1, 1, "the ガーゴイル room")};
        // The level 2 hit comes from the marker alone, its text being empty. Level 3 matches too
        // but lies above MaxFloor 2.
        QTest::newRow("full-width finds half-width marker") << "ガ"
            << std::vector{noteItem(0, 5, 1, "K", key), memoItem(1, 1, "the ガーゴイル room"), noteItem(2, 0, 9, "ｶﾞ", "")};
        QTest::newRow("case ignored, notes row by row")
            << "CHEST" << std::vector{noteItem(0, 2, 0, "宝", "Treasure chest"), memoItem(1, 3, "chest at the end")};
        QTest::newRow("full-width letters") << "ｔｒｅａｓｕｒｅ" << std::vector{noteItem(0, 2, 0, "宝", "Treasure chest")};
        QTest::newRow("marker") << "宝" << std::vector{noteItem(0, 2, 0, "宝", "Treasure chest")};
        QTest::newRow("first memo line") << "b2f" << std::vector{memoItem(1, 0, "B2F")};
        QTest::newRow("Greek final sigma finds the other form") << "ς" << std::vector{memoItem(2, 1, "σκάλα κάτω")};
        QTest::newRow("across lines: none") << "Froom" << std::vector<FoundItem>{};
        QTest::newRow("nowhere") << "dragon" << std::vector<FoundItem>{};
        // An empty string is contained in any text, so without a rule of its own it would hit
        // every note and line.
        QTest::newRow("empty text finds nothing") << "" << std::vector<FoundItem>{};
    }
    void finds()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<FoundItem>, found);
        auto slot = sampleMap();
        NoteFinder finder;
        QCOMPARE(finder.find(*slot, text), found);
    }

    // The finder keeps what it folded; any edit of a note or memo after a search is seen by
    // the next one, and the memo box's text stands for the shown level's memo.
    void followsEdits()
    {
        auto slot = sampleMap();
        NoteFinder finder;
        const QString needle = QStringLiteral("chest");
        QCOMPARE(finder.find(*slot, needle).size(), size_t(2));
        // Changed in place: the level still has two notes under the same keys, so comparing counts
        // or keys would not reveal that a kept folded text is stale.
        slot->levels[0].notes[noteKey(2, 0)].text = QStringLiteral("empty box");
        QCOMPARE(finder.find(*slot, needle), std::vector{memoItem(1, 3, "chest at the end")});
        slot->levels[1].notes.insert(noteKey(9, 9), {QString(), QStringLiteral("another CHEST")});
        slot->levels[1].memo.replace(QStringLiteral("chest"), QStringLiteral("door"));
        QCOMPARE(finder.find(*slot, needle), std::vector{noteItem(1, 9, 9, "", "another CHEST")});
        slot->levels[1].notes.clear();
        QVERIFY(finder.find(*slot, needle).empty());
        const QString typed = QStringLiteral("first\nchest typed in the box");
        QCOMPARE(finder.find(*slot, needle, &typed), std::vector{memoItem(0, 1, "chest typed in the box")});
        slot->data.MaxFloor = 3; // a level added above: its memo and note join in
        // One note on level 0, a memo line on level 1, the marker on level 2, and a note and a
        // memo line on level 3 make five.
        QCOMPARE(finder.find(*slot, QStringLiteral("ガ")).size(), size_t(5));
        slot->data.Yoko = 5; // the note on column 5 is now beyond the edge
        QCOMPARE(finder.find(*slot, QStringLiteral("ガ")).size(), size_t(4));
    }

    void captions()
    {
        QCOMPARE(foundCaption(noteItem(2, 12, 5, "K", "a key\nsecond line")), QStringLiteral("3階 (12,5) [K] a key"));
        QCOMPARE(foundCaption(noteItem(0, 0, 0, "", "no marker")), QStringLiteral("1階 (0,0) no marker"));
        QCOMPARE(foundCaption(memoItem(100, 1, "B2F")), QStringLiteral("101階 メモ 2行目: B2F"));
    }

    void lines()
    {
        QCOMPARE(memoLines(QStringLiteral("a\r\nb\nc\rd")), (std::vector<QString>{"a", "b", "c", "d"}));
        // A break at the very end opens no further line, but an empty line between two breaks is
        // kept; dropping it would shift the numbers of the lines after it.
        QCOMPARE(memoLines(QStringLiteral("a\r\n\r\nb\r\n")), (std::vector<QString>{"a", "", "b"}));
        QVERIFY(memoLines(QString()).empty());
    }
};

QTEST_MAIN(NoteSearchTest)
#include "test_editing_notesearch.moc"
