// Grid rows to characters and back, over every row width a map can have and with every
// vector width the processor offers (the others show as skipped), against the plain one-character-at-a-time rule.
#include "files/gridcodes.h"

#include <QRandomGenerator>
#include <QtTest>

#include <array>

using namespace tess;

namespace {

constexpr int MaxWidth = 102; // a vertical-wall row of a 101-column map

const char *vectorsName(RowVectors v)
{
    switch (v) {
    case RowVectors::Generic: return "generic";
    case RowVectors::Avx2: return "AVX2";
    case RowVectors::Avx512: return "AVX-512";
    }
    return "?";
}

// Characters a row may hold, code or not, line ends and double-byte lead bytes included.
char someCharacter(QRandomGenerator &random)
{
    static const char others[] = "az-/:@[`{ ,\"\t\r\n\x82\x81\xff";
    if (random.bounded(4) != 0)
        return charOfCode(quint8(random.bounded(36)));
    return others[random.bounded(int(sizeof others - 1))];
}

} // namespace

class TestGridCodes : public QObject {
    Q_OBJECT
private slots:
    void encodeEveryWidth();
    void decodesWrittenRows_data();
    void decodesWrittenRows();
    void stopsAtFirstOtherRow_data() { decodesWrittenRows_data(); }
    void stopsAtFirstOtherRow();
};

void TestGridCodes::encodeEveryWidth()
{
    std::array<quint8, MaxWidth> codes{};
    std::array<char, MaxWidth> text{};
    for (int width = 0; width <= MaxWidth; ++width) {
        for (int k = 0; k < width; ++k)
            codes[k] = quint8((k * 7 + width) % 36);
        QVERIFY(encodeCodeRow(codes.data(), width, text.data()));
        for (int k = 0; k < width; ++k)
            QCOMPARE(text[k], charOfCode(codes[k]));
        // One code above 35 anywhere in the row refuses it.
        for (int bad = 0; bad < width; ++bad) {
            const quint8 kept = codes[bad];
            codes[bad] = quint8(36 + bad * 3 % 220); // 36..255
            QVERIFY2(!encodeCodeRow(codes.data(), width, text.data()),
                     qPrintable(QStringLiteral("width %1, position %2").arg(width).arg(bad)));
            codes[bad] = kept;
        }
    }
}

void TestGridCodes::decodesWrittenRows_data()
{
    QTest::addColumn<RowVectors>("vectors");
    for (RowVectors v : {RowVectors::Generic, RowVectors::Avx2, RowVectors::Avx512})
        QTest::newRow(vectorsName(v)) << v;
}

// A row is taken whole exactly when it is width code characters and CR LF; otherwise it is
// refused, and what was written of it is only codes of its own code characters.
void TestGridCodes::decodesWrittenRows()
{
    QFETCH(RowVectors, vectors);
    if (!hasRowVectors(vectors))
        QSKIP("this processor lacks these vectors");
    QRandomGenerator random(20240611);
    std::array<char, MaxWidth + 2> row{};
    std::array<quint8, MaxWidth> codes{};
    for (int width = 0; width <= MaxWidth; ++width) {
        for (int trial = 0; trial < 60; ++trial) {
            for (int k = 0; k < width; ++k)
                row[k] = charOfCode(quint8(random.bounded(36)));
            row[width] = '\r';
            row[width + 1] = '\n';
            if (trial % 3 != 0) // most trials spoil one or two places, the line end included
                for (int spoil = 0; spoil <= trial % 2; ++spoil)
                    row[random.bounded(width + 2)] = someCharacter(random);
            codes.fill(99);
            bool whole = row[width] == '\r' && row[width + 1] == '\n';
            for (int k = 0; k < width; ++k)
                whole = whole && codeOfChar(static_cast<unsigned char>(row[k])) >= 0;

            const QString where = QStringLiteral("width %1, trial %2").arg(width).arg(trial);
            quint8 *const rowCodes[] = {codes.data()};
            const int taken = decodeWrittenRows(vectors, row.data(), width + 2, width, rowCodes, 1);
            QVERIFY2(taken == (whole ? 1 : 0), qPrintable(where));
            for (int k = 0; k < width; ++k) {
                const int code = codeOfChar(static_cast<unsigned char>(row[k]));
                if (whole)
                    QVERIFY2(codes[k] == code, qPrintable(where));
                else
                    QVERIFY2(codes[k] == 99 || codes[k] == code, qPrintable(where));
            }
            for (int k = width; k < MaxWidth; ++k)
                QVERIFY2(codes[k] == 99, qPrintable(where + QStringLiteral(": wrote past the row")));
        }
    }
}

// Several rows in one go: those before a row of another shape are taken, it and the rows
// after it are left to the careful reading, untouched.
void TestGridCodes::stopsAtFirstOtherRow()
{
    QFETCH(RowVectors, vectors);
    if (!hasRowVectors(vectors))
        QSKIP("this processor lacks these vectors");
    constexpr int Rows = 6;
    for (int width : {0, 5, 16, 20, 40, 64, 65, 101, 102}) {
        QByteArray text;
        for (int r = 0; r < Rows; ++r) {
            for (int k = 0; k < width; ++k)
                text += charOfCode(quint8((r * 11 + k) % 36));
            text += r == 3 ? "\n" : "\r\n"; // row 3 ends with a bare line feed
        }
        std::array<std::array<quint8, MaxWidth>, Rows> codes;
        quint8 *rowCodes[Rows];
        for (int r = 0; r < Rows; ++r) {
            codes[r].fill(99);
            rowCodes[r] = codes[r].data();
        }
        QCOMPARE(decodeWrittenRows(vectors, text.constData(), text.size(), width, rowCodes, Rows), 3);
        for (int r = 0; r < Rows; ++r)
            for (int k = 0; k < width; ++k)
                QCOMPARE(int(codes[r][k]), r < 3 ? (r * 11 + k) % 36 : 99);
        // Fewer bytes than a whole row: nothing is taken.
        QCOMPARE(decodeWrittenRows(vectors, text.constData(), width + 1, width, rowCodes, Rows), 0);
    }
}

QTEST_APPLESS_MAIN(TestGridCodes)
#include "test_files_mapfile_codes.moc"
