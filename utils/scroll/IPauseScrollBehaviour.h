#pragma once

namespace Utils::Scroll {

// A scroll behaviour that can be held still.
class IPauseScrollBehaviour {
public:
    virtual ~IPauseScrollBehaviour() = default;

    // Stops any motion; with `isPause` false the scroll then settles on its current item.
    virtual void OnPauseScroll(bool isPause) = 0;
};

}  // namespace Utils::Scroll
