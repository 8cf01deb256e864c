#pragma once

#include <string>
#include <string_view>

namespace Engine::Animation {

// A snapshot of the state a layer is in. Copy it; it does not follow later changes.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Time in the state over its length: 0.5 is half-way, 2.25 a quarter into the third loop.
    float normalizedTime = 0.f;
    float length = 0.f;  // seconds of the state's clip (1 for a state without clip)
    float speed = 1.f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace Engine::Animation
