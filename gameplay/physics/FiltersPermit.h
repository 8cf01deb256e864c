#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
class Object;
}

namespace CoreFramework::PhysicsModule {

// Asks `filters` in order and stops at the first that refuses; an empty list permits. An entry
// that is none (never set, or destroyed) is a wiring fault: it is logged as an error tagged
// "[tag]" with `gate` as context and refuses.
bool FiltersPermit(const char* tag, const Engine::Object& gate,
                   const std::vector<Engine::Ref<FiltersModule::IFilterBehaviour>>& filters);

}  // namespace CoreFramework::PhysicsModule
