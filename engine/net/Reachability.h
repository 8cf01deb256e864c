#pragma once

namespace Engine::Net {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The platform's own word on whether a route to the network exists (not a proof of internet
// access). The desktop always reports a local-area network; tests set another value for their
// world.
class Reachability {
public:
    static NetworkReachability internetReachability();
    static void SetForTesting(NetworkReachability reachability);
};

}  // namespace Engine::Net
