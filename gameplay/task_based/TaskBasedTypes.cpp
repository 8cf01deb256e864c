#include "gameplay/task_based/TaskBasedTypes.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "gameplay/task_based/IdentifiersData.h"
#include "gameplay/task_based/ObjectIdentifier.h"
#include "gameplay/task_based/ObjectIdentifierData.h"
#include "gameplay/task_based/VisualIdentifier.h"
#include "gameplay/task_based/VisualIdentifiersCollection.h"

namespace TaskBasedGameplayFramework {

void RegisterTaskBasedTypes(Engine::TypeRegistry& registry) {
    using namespace CoreModule;
    const std::string ns = "TaskBasedGameplayFramework.CoreModule.";
    registry.Register<ObjectIdentifier>(ns + "ObjectIdentifier");
    registry.Register<VisualIdentifier>(ns + "VisualIdentifier");
    registry.Register<VisualIdentifiersCollection>(ns + "VisualIdentifiersCollection");
    registry.Register<Data::IdentifiersData>(ns + "Data.IdentifiersData");
    registry.Register<Data::ObjectIdentifierData>(ns + "Data.ObjectIdentifierData");
}

}  // namespace TaskBasedGameplayFramework
