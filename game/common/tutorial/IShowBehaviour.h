#pragma once

namespace Curova::Tutorial::Hint {

// Shows the hint object with the positions its setters hold.
class IShowBehaviour {
public:
    virtual ~IShowBehaviour() = default;
    virtual void Show() = 0;
};

}  // namespace Curova::Tutorial::Hint
