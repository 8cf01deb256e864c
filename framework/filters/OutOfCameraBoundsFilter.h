#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "framework/filters/IFilterBehaviour.h"

namespace CoreFramework::FiltersModule {

// True while the square of half side _radius around this object's world position overlaps or
// touches the visible world rectangle (ScreenBounds); false once it lies wholly outside.
// _targetTransform is kept for content but not read.
class OutOfCameraBoundsFilter : public Engine::Behaviour, public IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<OutOfCameraBoundsFilter>& t) {
        t.Field("_targetTransform", &OutOfCameraBoundsFilter::_targetTransform)
            .Field("_radius", &OutOfCameraBoundsFilter::_radius);
    }

    bool IsPermitted() override;

private:
    Engine::Ref<Engine::Transform> _targetTransform;
    float _radius = 1;
};

}  // namespace CoreFramework::FiltersModule
