/*
 * Runs the registered Google Benchmark cases once and prints a summary worked out from that same
 * run. RunPaired completes the command line and hands a SummaryReporter to the library, which
 * calls it back with results as they finish. The reporter files the samples under each benchmark's
 * name, and the two print functions read them only after the run has ended.
 */
#include "bench/common/PairedRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace Bench {
namespace {

// Takes a copy, so sorting leaves the caller's samples in run order. An even count averages the
// middle two: {9, 1, 4, 2} sorts to {1, 2, 4, 9} and gives 3.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The console output as usual, and every repetition's time and counters kept by benchmark name.
class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    struct Samples {
        std::vector<double> times;  // real time per iteration, nanoseconds
        std::map<std::string, std::vector<double>> counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows (mean, median, stddev) would otherwise be counted as further
            // repetitions.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Samples& samples = byName[run.run_name.str()];
            // The adjusted time is in the benchmark's own unit, so it is converted to let pairs
            // with different units compare: 2 ms becomes 2 * 1e9 / 1e3 = 2,000,000 ns.
            samples.times.push_back(run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                    benchmark::GetTimeUnitMultiplier(run.time_unit));
            for (const auto& [name, counter] : run.counters) samples.counters[name].push_back(counter.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Samples> byName;
};

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        // Matching the prefix finds the flag with any value, as in "--benchmark_repetitions=3".
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    }
    return false;
}

void PrintPairs(const SummaryReporter& reporter, const std::vector<Pair>& pairs) {
    if (pairs.empty()) return;
    std::printf("\nRatios from this run (ours / peer: median of repetitions, and fastest / fastest)\n");
    for (const Pair& pair : pairs) {
        const auto ours = reporter.byName.find(pair.ours), peer = reporter.byName.find(pair.peer);
        if (ours == reporter.byName.end() || peer == reporter.byName.end()) continue;  // filtered out
        const double median = Median(ours->second.times) / Median(peer->second.times);
        // Neither list is empty here, since ReportRuns adds a time whenever it creates an entry.
        const double fastest = *std::min_element(ours->second.times.begin(), ours->second.times.end()) /
                               *std::min_element(peer->second.times.begin(), peer->second.times.end());
        std::printf("  %-44s vs %-32s %6.2f  (fastest %5.2f)", pair.ours.c_str(), pair.peer.c_str(), median, fastest);
        // The unrounded median is compared, so 1.004 against a goal of 1 prints as 1.00 and still
        // counts as missed. The exit code does not change.
        if (pair.goal > 0) std::printf("  goal <= %.2f: %s", pair.goal, median <= pair.goal ? "met" : "MISSED");
        std::printf("\n");
    }
}

void PrintCounters(const SummaryReporter& reporter) {
    bool header = false;
    for (const auto& [name, samples] : reporter.byName) {
        if (samples.counters.empty()) continue;
        if (!header) std::printf("\nCounters from this run (median of repetitions)\n");
        header = true;
        std::printf("  %-44s", name.c_str());
        for (const auto& [counter, values] : samples.counters) std::printf("  %s=%.4g", counter.c_str(), Median(values));
        std::printf("\n");
    }
}

}  // namespace

int RunPaired(int argc, char** argv, const std::vector<Pair>& pairs) {
    std::vector<char*> args(argv, argv + argc);
    // Both strings must outlive Initialize, because args holds pointers into their buffers.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleaving.data());
    int count = static_cast<int>(args.size());
    // Added after counting, so the list ends in a null pointer as argv does without it being taken
    // for an argument.
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintPairs(reporter, pairs);
    PrintCounters(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace Bench
