#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::ScrollableObjects {

// While tracking, raises _positionDispatch every frame with the pointer's screen position (the
// first finger down, else the mouse). ChangeTrackState(true) starts the loop when none runs;
// ChangeTrackState(false) ends it at its next frame (turning tracking on again before that keeps
// the same loop). The loop goes on while the component is disabled and ends when it is destroyed.
class FingerPositionTracker : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<FingerPositionTracker>& t);

    void ChangeTrackState(bool state);
    Engine::Async::Task<> TrackFingerPosition();

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _positionDispatch;
    bool _isTracking = false;
    bool _isStarted = false;
};

}  // namespace CoreFramework::TransformModule::ScrollableObjects
