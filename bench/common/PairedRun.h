#pragma once

#include <string>
#include <vector>

namespace Bench {

// Two benchmarks of one executable compared by their real time: `ours` against its `peer`.
// `goal` is the highest acceptable ratio (0: none).
struct Pair {
    std::string ours;
    std::string peer;
    double goal = 0;
};

// Runs the registered benchmarks the way every comparison here is made: all of them in one run,
// repeated (5 times unless --benchmark_repetitions says otherwise), the repetitions of all
// benchmarks shuffled together (--benchmark_enable_random_interleaving), so that a busy machine
// slows both sides of a pair alike. Then prints a closing summary from that same run:
//   - for each pair, the ratio of the medians of ours and of the peer over the repetitions, the
//     ratio of their fastest repetitions beside it, and whether the goal holds;
//   - for each benchmark, the median of every counter it reports (ratios measured inside one
//     iteration, allocations per frame or step, draw calls).
// Returns the process exit code.
int RunPaired(int argc, char** argv, const std::vector<Pair>& pairs = {});

}  // namespace Bench
