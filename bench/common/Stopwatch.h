#pragma once

#include <chrono>

namespace Bench {

// The seconds `run` takes on the steady clock: benchmarks time the engine and its peer with it in
// the same loop.
template <class Run>
double Seconds(const Run& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Bench
