#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tess {

// Prints the benchmarks as the console does (without colours, so that the figure lines after
// them start clean) and keeps the median of each benchmark's repetitions, wall and processor
// time, in nanoseconds per iteration, so that two benchmarks in other units still compare.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> medians;
    std::map<std::string, double> cpuMedians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const double toNanoseconds = benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond)
                / benchmark::GetTimeUnitMultiplier(run.time_unit);
            medians[run.run_name.function_name] = run.GetAdjustedRealTime() * toNanoseconds;
            cpuMedians[run.run_name.function_name] = run.GetAdjustedCPUTime() * toNanoseconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Runs the benchmarks the command line asks for, their repetitions interleaved at random so
// that a benchmark and its baseline share the machine's moods, into reporter.
inline void runInterleaved(int argc, char **argv, MedianReporter &reporter)
{
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

// a's median over b's; 0 when either did not run (a filter left it out) or b took no time.
inline double medianRatio(const std::map<std::string, double> &medians, const char *a, const char *b)
{
    const auto x = medians.find(a);
    const auto y = medians.find(b);
    return x == medians.end() || y == medians.end() || y->second <= 0 ? 0.0 : x->second / y->second;
}

} // namespace tess
