#pragma once

namespace CoreFramework::TapModule {

// A tap without a position.
class ITapBehaviour {
public:
    virtual ~ITapBehaviour() = default;
    virtual void Tap() = 0;
};

}  // namespace CoreFramework::TapModule
