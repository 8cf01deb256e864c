#pragma once

namespace Curova::Scrolling::Interfaces {

// Something that knows whether it stands at the centre of its scroll.
class ICentrable {
public:
    virtual ~ICentrable() = default;

    virtual bool IsCentral() const = 0;
};

}  // namespace Curova::Scrolling::Interfaces
