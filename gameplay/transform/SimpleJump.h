#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tweener.h"
#include "gameplay/transform/IJumper.h"
#include "gameplay/transform/JumpData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TransformModule::PositionDisplacement {

// A jump on the spot with _jumpData's own height, hop count, length and ease: raises _jumpBegan
// when it starts and _jumpCompleted at its end. A new jump or EndJump kills the running one
// without its event. Without data it logs an error and does nothing.
class SimpleJump : public Engine::Behaviour,
                   public CoreFramework::TransformModule::PositionDisplacement::IJumper {
public:
    static void Reflect(Engine::TypeBuilder<SimpleJump>& t);

    void Jump() override;
    void EndJump() { _jumpTween.Kill(); }

private:
    Engine::Event<> _jumpBegan;
    Engine::Event<> _jumpCompleted;
    Engine::Ref<CoreFramework::TransformModule::PositionDisplacement::Datas::JumpData> _jumpData;
    Engine::Tween::Tweener _jumpTween;
};

}  // namespace TransformModule::PositionDisplacement
