#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Vector3.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::ScrollableObjects::Datas {

// Which axes a scroll moves and how far a pointer move of one unit takes it.
class ScrollableData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<ScrollableData>& t);

    bool IsHorizontal() const { return _isHorizontal; }
    bool IsVertical() const { return _isVertical; }
    float DragMultiplier() const { return _dragMultiplier; }
    // `changed` on the scrolled axes, `current` on the others (z always from `current`).
    Engine::Vector3 GetCurrentDirectionValues(Engine::Vector3 current, Engine::Vector3 changed) const {
        return {_isHorizontal ? changed.x : current.x, _isVertical ? changed.y : current.y, current.z};
    }

private:
    bool _isHorizontal = false;
    bool _isVertical = false;
    float _dragMultiplier = 0;
};

}  // namespace CoreFramework::TransformModule::ScrollableObjects::Datas
