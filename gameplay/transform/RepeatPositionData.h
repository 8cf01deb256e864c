#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

// How far from the origin an object may go on each axis before it wraps to the other side (0: that
// axis never wraps), in local or world coordinates.
class RepeatPositionData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<RepeatPositionData>& t);

    Engine::Vector2 MaxAxisDistance() const { return _maxAxisDistance; }
    bool IsLocalPosition() const { return _isLocalPosition; }
    // Makes both distances positive.
    void SetAbsolute();

private:
    Engine::Vector2 _maxAxisDistance;
    bool _isLocalPosition = false;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
