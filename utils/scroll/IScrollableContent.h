#pragma once

namespace Scroll::Interfaces {

class IContentView;

// Adds items to a running scroll and removes them, laying the scroll out again.
class IScrollableContent {
public:
    virtual ~IScrollableContent() = default;

    virtual void AddContent(IContentView& view) = 0;
    virtual void RemoveContent(IContentView& view) = 0;
};

}  // namespace Scroll::Interfaces
