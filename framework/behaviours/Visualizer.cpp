/*
 * Reads four statistics from a counter and sends each out as text through its own event.
 * UpdateValues works only when called and remembers nothing, so it raises all four events even if
 * no value has changed.
 */
#include "framework/behaviours/Visualizer.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::CommonBehaviourModule::FPS {
namespace {

// Up to 7 significant digits, trailing zeros dropped, exponent form outside 1e-5 .. 1e7.
std::string GeneralText(float value) {
    // Without this, the format below would print negative zero as "-0".
    if (value == 0) return "0";  // also for -0
    char text[32];
    // 59.5 gives "59.5" and 12345678 gives "1.234568E+07"; a sign, seven digits, a point and an
    // exponent fit well within 32 characters.
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}

}  // namespace

void Visualizer::Reflect(Engine::TypeBuilder<Visualizer>& t) {
    t.Field("_counter", &Visualizer::_counter)
        .Field("_currentUpdated", &Visualizer::_currentUpdated)
        .Field("_averageUpdated", &Visualizer::_averageUpdated)
        .Field("_minUpdated", &Visualizer::_minUpdated)
        .Field("_maxUpdated", &Visualizer::_maxUpdated)
        .Method("UpdateValues", &Visualizer::UpdateValues);
}

void Visualizer::UpdateValues() {
    ICounterBehaviour* counter = _counter.Get();
    if (counter == nullptr) {
        Engine::Log::Error("[Visualizer] No counter to show", this);
        return;
    }
    // Each value is read just before its event is raised, so a listener that changes the counter
    // affects the texts after it.
    _currentUpdated.Invoke(std::to_string(counter->GetCurrent()));
    _averageUpdated.Invoke(GeneralText(counter->GetAverage()));
    _minUpdated.Invoke(std::to_string(counter->GetMin()));
    _maxUpdated.Invoke(std::to_string(counter->GetMax()));
}

}  // namespace CoreFramework::CommonBehaviourModule::FPS
