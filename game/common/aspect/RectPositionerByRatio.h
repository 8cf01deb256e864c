#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/common/aspect/PositionerByRatio.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Utils::AspectRatio {

// A PositionerByRatio for a user-interface element: it moves the anchored position of the
// target's layout rectangle. The cached position is the local position taken when it woke, and
// RestorePosition applies it as an anchored one (content puts such elements' anchors at their
// pivot, so both agree).
class RectPositionerByRatio : public PositionerByRatio {
public:
    static void Reflect(Engine::TypeBuilder<RectPositionerByRatio>& t);

protected:
    void OnInitialized() override;
    void SetPositionInternal(Engine::Vector2 position, float duration) override;
    Engine::Vector2 GetLowAspectPosition() override;

private:
    Engine::Ref<Engine::RectTransform> _targetTransform;
};

}  // namespace Curova::Utils::AspectRatio
