#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "utils/scroll/IScrollModifier.h"

namespace Scroll {

// Stores what a behaviour gives a modifier; the hooks run when the items arrive
// (OnInitChilds) and after each move of the content (OnUpdateContentPosition).
class BaseScrollModifier : public Interfaces::IScrollModifier {
public:
    void SetScrollType(ScrollType type) override { _scrollType = type; }
    void UpdateContentPosition() override { OnUpdateContentPosition(); }
    void SetScrollingObjects(const std::vector<Engine::Ref<Engine::Transform>>& objects) override {
        _childObjects = objects;
        OnInitChilds();
    }
    void SetDistanceBetweenObjects(float distance) override { _distanceBetweenObjects = distance; }

protected:
    virtual void OnUpdateContentPosition() {}
    virtual void OnInitChilds() {}
    // The item's signed distance from the centre: its world position's axis component.
    virtual float Coordinate(const Engine::Transform& item) const;

    ScrollType _scrollType = ScrollType::Horizontal;
    std::vector<Engine::Ref<Engine::Transform>> _childObjects;
    float _distanceBetweenObjects = 0;
};

}  // namespace Scroll
