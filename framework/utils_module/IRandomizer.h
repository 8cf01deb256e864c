#pragma once

namespace Quen::CoreFramework::UtilsModule::Randomized {

// Picks the next index into a collection of `max` items by its own rule.
class IRandomizer {
public:
    virtual ~IRandomizer() = default;
    virtual void SetMax(int max) = 0;
    virtual int GetIndex() = 0;
};

}  // namespace Quen::CoreFramework::UtilsModule::Randomized
