/*
 * Holds the one check-and-convert routine that the position gates share, so a change here alters
 * them all.
 */
#include "gameplay/tap/PositionGate.h"

#include <string>

#include "engine/core/Log.h"

namespace CoreFramework::TapModule {

void PassPosition(const char* tag, const Engine::Object& gate,
                  const Engine::Ref<FiltersModule::IFilterBehaviour>& filter,
                  const Engine::Ref<Vector2Transferer>& transferer,
                  const EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event& passed,
                  Engine::Vector2 position) {
    FiltersModule::IFilterBehaviour* permission = filter.Get();
    Vector2Transferer* converter = transferer.Get();
    // Both references are checked before the filter is asked, so a missing transferer is reported
    // even while the filter would refuse. With both missing, only the filter is named.
    if (permission == nullptr || converter == nullptr) {
        Engine::Log::Error(std::string("[") + tag + "] " +
                               (permission == nullptr ? "No filter to ask" : "No value transferer"),
                           &gate);
        return;
    }
    if (!permission->IsPermitted()) return;
    passed.Invoke(converter->Transfer(position));
}

}  // namespace CoreFramework::TapModule
