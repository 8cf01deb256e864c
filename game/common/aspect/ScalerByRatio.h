#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"
#include "framework/filters/DefaultFilter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Utils::AspectRatio {

// Shrinks _visualizationToScale by _resizedScale on low-ratio screens, and back. When it first
// wakes it notes whether the screen is of low ratio, caches the target's local x and y scale and,
// when a high-aspect filter is set, permits it exactly on high-ratio screens. On a high-ratio
// screen every operation does nothing. Scales are written with a z of 0. A duration of 0 sets the
// scale at once, any other first completes a running tween of this component.
class ScalerByRatio : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScalerByRatio>& t);

    void Awake() override;
    void Start() override;
    void OnDestroy() override { _scaleTween.Kill(); }

    // To the cached scale times _resizedScale (negated per reversed axis) over _scaleDuration.
    void SetScale();
    void Scale(float x, float y, float duration);
    // Back to the cached scale over _backScaleDuration.
    void RestoreScale();
    static float GetScale(float value, bool reversed) { return reversed ? -value : value; }

private:
    Engine::Ref<Engine::Transform> _visualizationToScale;
    float _scaleDuration = 0;
    float _backScaleDuration = 0;
    float _resizedScale = 0.6f;
    bool _scaleOnInit = false;
    Engine::Ref<CoreFramework::FiltersModule::DefaultFilter> _highAspectRatioFilter;
    bool _xValueReversed = false;
    bool _yValueReversed = false;
    bool _needToRescale = false;
    Engine::Vector2 _cachedScale;
    Engine::Tween::Tweener _scaleTween;
};

}  // namespace Curova::Utils::AspectRatio
