#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "framework/utils_module/IValueTransferer.h"

namespace Engine {
class Object;
}

namespace CoreFramework::TapModule {

using Vector2Transferer =
    Quen::CoreFramework::UtilsModule::Transferers::IValueTransferer<Engine::Vector2, Engine::Vector2>;

// The step every position gate of the tap and drag modules takes: when `filter` permits,
// `passed` is raised with `position` converted by `transferer`; when it refuses, the transferer is
// not asked and nothing is raised. A gate missing its filter or its transferer logs an error
// tagged "[tag]" (with `gate` as context) and raises nothing.
void PassPosition(const char* tag, const Engine::Object& gate,
                  const Engine::Ref<FiltersModule::IFilterBehaviour>& filter,
                  const Engine::Ref<Vector2Transferer>& transferer,
                  const EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event& passed,
                  Engine::Vector2 position);

}  // namespace CoreFramework::TapModule
