// The memo box showing a memo of one line of a million characters, beside the same text in
// lines of 80: a long line must not cost much more than many short ones. Ends with the
// "<figure> <ratio>" line.
#include "app/memobox.h"

#include <QApplication>
#include "medianreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace tess;

namespace {

constexpr int MemoLength = 1000000;
constexpr int ShortLine = 80;

// Words of a few letters and digits, as a memo might hold, one line or broken every 80.
QString memoText(bool oneLine)
{
    static const QString words[] = {QStringLiteral("north "), QStringLiteral("stairs 12 "),
                                    QStringLiteral("宝箱 "), QStringLiteral("door "), QStringLiteral("B3F ")};
    QString text;
    text.reserve(MemoLength + MemoLength / ShortLine);
    int column = 0;
    for (int i = 0; text.size() < MemoLength; ++i) {
        const QString &word = words[i % 5];
        if (!oneLine && column + word.size() > ShortLine) {
            text += QLatin1Char('\n');
            column = 0;
        }
        text += word;
        column += int(word.size());
    }
    return text;
}

// Shows the memo in a box of the designed size and paints it once.
void show(benchmark::State &state, bool oneLine)
{
    const QString text = memoText(oneLine);
    MemoBox box;
    box.resize(380, 62);
    box.show();
    for (auto _ : state) {
        box.setMemoText(text);
        box.repaint();
        QApplication::processEvents();
        state.PauseTiming();
        box.setMemoText(QString());
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void longLine(benchmark::State &state) { show(state, true); }
void splitLines(benchmark::State &state) { show(state, false); }

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("long_line", longLine)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("split_lines", splitLines)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    std::printf("memo_long_line_vs_split %.3f\n", medianRatio(reporter.medians, "long_line", "split_lines"));
    return 0;
}
