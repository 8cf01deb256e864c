#include "engine/net/Reachability.h"

#include "engine/core/World.h"

namespace Engine::Net {
namespace {

struct ReachabilityState {
    explicit ReachabilityState(World&) {}
    NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace

NetworkReachability Reachability::internetReachability() { return World::Current().Service<ReachabilityState>().value; }

void Reachability::SetForTesting(NetworkReachability reachability) {
    World::Current().Service<ReachabilityState>().value = reachability;
}

}  // namespace Engine::Net
