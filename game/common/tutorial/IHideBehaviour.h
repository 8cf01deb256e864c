#pragma once

namespace Curova::Tutorial::Hint {

// Hides the hint object.
class IHideBehaviour {
public:
    virtual ~IHideBehaviour() = default;
    virtual void Hide() = 0;
};

}  // namespace Curova::Tutorial::Hint
