#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/ICounterBehaviour.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::FPS {

// Shows a frame-rate counter's statistics as texts.
class Visualizer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Visualizer>& t);

    // Raises the four events with the current, average, minimum and maximum values as text:
    // integers in decimal, the average in the general form of up to 7 significant digits
    // ("59.5", "0.3333333"). Without a counter it logs an error and raises nothing.
    void UpdateValues();

private:
    Engine::Ref<ICounterBehaviour> _counter;
    EngineExtensionsModule::InspectorEventExtensions::InspectorStringEvent _currentUpdated;
    EngineExtensionsModule::InspectorEventExtensions::InspectorStringEvent _averageUpdated;
    EngineExtensionsModule::InspectorEventExtensions::InspectorStringEvent _minUpdated;
    EngineExtensionsModule::InspectorEventExtensions::InspectorStringEvent _maxUpdated;
};

}  // namespace CoreFramework::CommonBehaviourModule::FPS
