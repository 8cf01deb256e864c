/*
 * Hands out rotations from a shuffled list, one per object, and reshuffles when the list runs out.
 * Awake and Dispose both shuffle, but only Dispose also rewinds the index, which is why
 * ConfigurePosition calls it to begin a new pass.
 */
#include "gameplay/transform/ConfigureRotationByValues.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "framework/utils_module/ArrayExtension.h"

namespace CoreFramework::TransformModule::Rotations {

using Quen::CoreFramework::UtilsModule::Extensions::ArrayExtension;

void ConfigureRotationByValues::Reflect(Engine::TypeBuilder<ConfigureRotationByValues>& t) {
    t.Field("_rotationValues", &ConfigureRotationByValues::_rotationValues)
        .Field("_currentRotationId", &ConfigureRotationByValues::_currentRotationId)
        .Method("ConfigurePosition", &ConfigureRotationByValues::ConfigurePosition)
        .Method("Dispose", &ConfigureRotationByValues::Dispose);
}

void ConfigureRotationByValues::Awake() {
    ArrayExtension::Shuffle(_rotationValues);
}

void ConfigureRotationByValues::ConfigurePosition(Engine::GameObject* item) {
    if (item == nullptr) return;
    if (_rotationValues.empty()) {
        Engine::Log::Warning("[ConfigureRotationByValues] No rotation values to give", this);
        return;
    }
    // Runs before the lookup, so the index is valid below. With 3 values, the fourth object finds
    // index 3 and triggers the reshuffle; the new order may open with the value just used.
    if (_currentRotationId < 0 || _currentRotationId >= static_cast<int>(_rotationValues.size())) Dispose();
    item->transform().SetEulerAngles(_rotationValues[static_cast<std::size_t>(_currentRotationId)]);
    ++_currentRotationId;
}

void ConfigureRotationByValues::Dispose() {
    _currentRotationId = 0;
    ArrayExtension::Shuffle(_rotationValues);
}

}  // namespace CoreFramework::TransformModule::Rotations
