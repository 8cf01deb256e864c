/*
 * Combines the answers of a gate's filters as a logical "and", for the enter and exit gates to
 * call before they raise their event.
 */
#include "gameplay/physics/FiltersPermit.h"

#include <string>

#include "engine/core/Log.h"

namespace CoreFramework::PhysicsModule {

bool FiltersPermit(const char* tag, const Engine::Object& gate,
                   const std::vector<Engine::Ref<FiltersModule::IFilterBehaviour>>& filters) {
    for (const auto& entry : filters) {
        FiltersModule::IFilterBehaviour* filter = entry.Get();
        if (filter == nullptr) {
            Engine::Log::Error(std::string("[") + tag + "] A filter of the list is missing", &gate);
            return false;
        }
        // Returning here leaves the later filters unasked, so a filter that counts or reacts to
        // questions depends on its place in the list.
        if (!filter->IsPermitted()) return false;
    }
    return true;
}

}  // namespace CoreFramework::PhysicsModule
