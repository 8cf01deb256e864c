#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/transform/ISmoothScalingBehaviour.h"
#include "gameplay/transform/ScaleData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::Scaling {

// Bounces _selfTransform through the scales of _scaleData: SetScale plays one scale tween to
// (x, y, 0) per scale, each lasting Duration / count, as a sequence with the data's ease and loops
// (relative when IsRelative), and raises _onScaleComplete when it completes; a new SetScale kills
// the running one without its event. EndScaling stops it; ResetToDefault stops it and sets the
// local scale back to the (x, y, 0) it had when this component woke. The z scale is always 0.
class BounceScaler : public Engine::Behaviour,
                     public ISmoothScalingBehaviour,
                     public CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<BounceScaler>& t);

    void Awake() override;
    void SetScale() override;
    void EndScaling() override { _scaleSequence.Kill(); }
    void ResetToDefault() override;

private:
    Engine::Ref<Engine::Transform> _selfTransform;
    Engine::Ref<Datas::ScaleData> _scaleData;
    Engine::Event<> _onScaleComplete;
    Engine::Tween::Sequence _scaleSequence;
    Engine::Vector2 _initScale;
};

}  // namespace CoreFramework::TransformModule::Scaling
