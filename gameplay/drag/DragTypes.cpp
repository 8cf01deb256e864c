/*
 * Makes the drag components known to the type registry under the names that scene data gives as
 * "type"; this has to run before a scene using them is loaded.
 */
#include "gameplay/drag/DragTypes.h"

#include "engine/data/TypeRegistry.h"
#include "gameplay/drag/BeginDrag.h"
#include "gameplay/drag/BeginDragProxy.h"
#include "gameplay/drag/Drag.h"
#include "gameplay/drag/DragProxy.h"
#include "gameplay/drag/EndDrag.h"
#include "gameplay/drag/EndDragProxy.h"

namespace CoreFramework::DragModule {

void RegisterDragTypes(Engine::TypeRegistry& registry) {
    // The prefix is part of each registered name, so changing it breaks existing scenes.
    const std::string ns = "CoreFramework.DragModule.";
    registry.Register<BeginDragProxy>(ns + "BeginDragProxy");
    registry.Register<DragProxy>(ns + "DragProxy");
    registry.Register<EndDragProxy>(ns + "EndDragProxy");
    registry.Register<BeginDrag>(ns + "BeginDrag");
    registry.Register<Drag>(ns + "Drag");
    registry.Register<EndDrag>(ns + "EndDrag");
}

}  // namespace CoreFramework::DragModule
