#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"
#include "game/common/drag/IOffsetSetter.h"
#include "game/common/drag/OffsetType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace DragOffsetSystem::Core {

// Shifts the picture _targetTransform towards a direction: SetOffset notes the local position and
// glides, in 0.2 s, to the local position direction x _offsetMultiplier at depth 0 (an absolute
// place: the picture rests at its parent's origin); ResetToDefault glides back to the noted
// position. A new glide stops the previous one where it is.
class BaseOffsetSetter : public Engine::Behaviour, public Interfaces::IOffsetSetter {
public:
    static constexpr float kShiftDuration = 0.2f;

    static void Reflect(Engine::TypeBuilder<BaseOffsetSetter>& t);

    void OnDestroy() override { _tween.Kill(); }
    void SetOffset(Enums::OffsetType offsetType) override;
    void ResetToDefault() override;

private:
    void GlideTo(Engine::Vector2 localPosition);

    Engine::Ref<Engine::Transform> _targetTransform;
    float _offsetMultiplier = 0;
    Engine::Tween::Tweener _tween;
    Engine::Vector2 _initialPosition;
};

}  // namespace DragOffsetSystem::Core
