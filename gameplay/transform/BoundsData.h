#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Bounds.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

// A box (centre and size in content) for the box clampers.
class BoundsData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<BoundsData>& t);

    Engine::Bounds BoundsExtents() const { return _boundsExtents; }

private:
    Engine::Bounds _boundsExtents;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
