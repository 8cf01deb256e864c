#pragma once

namespace Curova::AnimatorBehaviours::Data {

// An item of a weighted pick: its weight against the others'.
class IChance {
public:
    virtual ~IChance() = default;
    virtual float Chance() const = 0;
};

}  // namespace Curova::AnimatorBehaviours::Data
