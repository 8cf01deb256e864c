// The signal bus against its peer, a plain Engine::Delegate held by the caller: dispatch through
// the bus as its users do it (channel and signal looked up at each use), and adding and removing
// a listener. The bus's overhead is the two hash lookups per use.
#include <benchmark/benchmark.h>

#include "bench/common/PairedRun.h"
#include "engine/delegates/Delegate.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/Bus.h"
#include "framework/signals/SignalTypes.h"

namespace {

using namespace Quen::SimpleIoC::Modules::Signals;

struct BenchChannel : BaseChannel {
    struct Score : ASignal<int> {};
};

struct Receiver {
    long long sum = 0;
    void OnScore(int value) { sum += value; }
};

constexpr int kListeners = 3;

void BM_DelegatePeerDispatch(benchmark::State& state) {
    Receiver receivers[kListeners];
    Engine::Delegate<int> peer;
    for (Receiver& r : receivers) peer.Add(&r, &Receiver::OnScore);
    int i = 0;
    for (auto _ : state) peer.Invoke(++i);
    benchmark::DoNotOptimize(receivers[0].sum);
}
BENCHMARK(BM_DelegatePeerDispatch);

void BM_BusDispatch(benchmark::State& state) {
    Receiver receivers[kListeners];
    for (Receiver& r : receivers) {
        Bus::GetChannel<BenchChannel>().GetSignal<BenchChannel::Score>().AddListener(&r, &Receiver::OnScore);
    }
    int i = 0;
    for (auto _ : state) Bus::GetChannel<BenchChannel>().GetSignal<BenchChannel::Score>().Dispatch(++i);
    benchmark::DoNotOptimize(receivers[0].sum);
    for (Receiver& r : receivers) {
        Bus::GetChannel<BenchChannel>().GetSignal<BenchChannel::Score>().RemoveListener(&r,
                                                                                        &Receiver::OnScore);
    }
}
BENCHMARK(BM_BusDispatch);

void BM_DelegatePeerAddRemove(benchmark::State& state) {
    Receiver receiver;
    Engine::Delegate<int> peer;
    for (auto _ : state) {
        peer.Add(&receiver, &Receiver::OnScore);
        peer.Remove(&receiver, &Receiver::OnScore);
    }
}
BENCHMARK(BM_DelegatePeerAddRemove);

void BM_BusAddRemove(benchmark::State& state) {
    Receiver receiver;
    for (auto _ : state) {
        Bus::GetChannel<BenchChannel>().GetSignal<BenchChannel::Score>().AddListener(&receiver,
                                                                                     &Receiver::OnScore);
        Bus::GetChannel<BenchChannel>().GetSignal<BenchChannel::Score>().RemoveListener(&receiver,
                                                                                        &Receiver::OnScore);
    }
}
BENCHMARK(BM_BusAddRemove);

}  // namespace

int main(int argc, char** argv) {
    // Named as the program's channels are (an unnamed class is reported when first used).
    RegisterChannel<BenchChannel>(Engine::TypeRegistry::Instance(), "Bench.BenchChannel");
    RegisterSignal<BenchChannel::Score>(Engine::TypeRegistry::Instance(), "Bench.BenchChannel+Score");
    return Bench::RunPaired(argc, argv, {{"BM_BusDispatch", "BM_DelegatePeerDispatch"}, {"BM_BusAddRemove", "BM_DelegatePeerAddRemove"}});
}
