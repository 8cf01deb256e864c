#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "gameplay/transform/Detail/LoopCancellation.h"
#include "gameplay/transform/IMovementBehaviour.h"
#include "gameplay/transform/RepeatPositionData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Wraps _transform around when it strays too far: each frame from the frame of Begin until End or
// the component's destruction, an axis whose position lies beyond MaxAxisDistance (strictly; 0
// turns the axis off) jumps twice that distance back towards the other side, and
// _onReplacedEvent is raised. One loop at a time: Begin ends a loop already running first.
class ObjectPositionRepeater : public Engine::Behaviour, public IMovementBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<ObjectPositionRepeater>& t);

    void Begin() override;
    void End() override { _cancellationToken.End(); }
    // UpdateAxisPosition, then a wait for the end of the frame, until `token` is cancelled.
    Engine::Async::Task<> RepeatObject(Engine::Async::CancellationToken token);
    void UpdateAxisPosition();
    // True when `target` is positive and |objectAxis| lies beyond it.
    static bool NeedUpdatePosition(float objectAxis, float target);
    // objectAxis moved 2 x target towards the other side.
    static float GetAxisValue(float objectAxis, float target);

    // The local (IsLocalPosition) or world (x, y) of _transform; setting it writes z = 0.
    Engine::Vector2 ObjectPosition() const;
    void SetObjectPosition(Engine::Vector2 position);

    void OnDestroy() override { End(); }

private:
    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Datas::RepeatPositionData> _repeatPositionData;
    Engine::Event<> _onReplacedEvent;
    Detail::LoopCancellation _cancellationToken;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
