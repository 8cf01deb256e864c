#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweener.h"
#include "gameplay/transform/IMovementBehaviour.h"
#include "gameplay/transform/TextureMovementData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Scrolls the main texture of this object's renderer (its own copy of the material, taken when
// the component wakes): Begin tweens the main texture's offset to the offset of the texture named
// TextureName plus Direction, taking the current Speed as the duration in seconds, Loops times
// (restarting each loop) with Ease; a new Begin kills the running scroll, End stops it. Without a
// renderer or data Begin logs an error.
class TextureMover : public Engine::Behaviour, public IMovementBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<TextureMover>& t);

    void Awake() override;
    void Begin() override;
    void End() override { _moveTween.Kill(); }

private:
    Engine::Ref<Datas::TextureMovementData> _movementData;
    Engine::Ref<Engine::Material> _material;
    Engine::Tween::Tweener _moveTween;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
