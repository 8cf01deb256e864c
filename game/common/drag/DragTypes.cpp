/*
 * Enters the drag components, tray dispatchers, zones, clampers and offset setters into the type
 * registry under dotted text names. A single call to RegisterDragTypes does it all: each class
 * goes in as a template argument beside its name as a string, so the compiler cannot notice a name
 * that has drifted from the C++ namespace. Several of these classes list their own fields and
 * methods in a static Reflect, while the two concrete dispatchers get their base described right
 * here.
 */
#include "game/common/drag/DragTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/drag/BaseDispatcher.h"
#include "game/common/drag/BaseDragZoneBounds.h"
#include "game/common/drag/CameraDragZoneBounds.h"
#include "game/common/drag/DragZoneAssigner.h"
#include "game/common/drag/DragZoneBounds.h"
#include "game/common/drag/DraggableOffsetSetter.h"
#include "game/common/drag/InDragZonePositionClamper.h"
#include "game/common/drag/LocalXAxisClamper.h"
#include "game/common/drag/OnePointerBeginDragProxy.h"
#include "game/common/drag/OnePointerDragProxy.h"
#include "game/common/drag/OnePointerEndDragProxy.h"
#include "game/common/drag/OptimizedSmoothDisplacementWithTarget.h"
#include "game/common/drag/OptimizedSmoothUpwardDisplacement.h"
#include "game/common/drag/PointerEventDataHolder.h"
#include "game/common/drag/PointerEventDataTransmitter.h"
#include "game/common/drag/ReturnerToTray.h"
#include "game/common/drag/SequentialVector2Transferor.h"
#include "game/common/drag/SmoothDragRotator.h"
#include "game/common/drag/Vector2OffsetTransmitter.h"
#include "game/common/drag/Vector2TransmitterWithCache.h"

namespace Curova::DragAndDrop {

void RegisterDragTypes(Engine::TypeRegistry& registry) {
    // Prefix for names under Curova.DragAndDrop only; ns + "DragZones.DragZoneBounds" gives
    // "Curova.DragAndDrop.DragZones.DragZoneBounds". Types from other namespaces spell their whole
    // name out.
    const std::string ns = "Curova.DragAndDrop.";
    registry.Register<PointerEventDataHolder>(ns + "PointerEventDataHolder");
    registry.Register<OnePointerBeginDragProxy>(ns + "OnePointerBeginDragProxy");
    registry.Register<OnePointerDragProxy>(ns + "OnePointerDragProxy");
    registry.Register<OnePointerEndDragProxy>(ns + "OnePointerEndDragProxy");
    registry.Register<PointerEventDataTransmitter>(ns + "PointerEventDataTransmitter");
    registry.Register<Vector2TransmitterWithCache>(ns + "Vector2TransmitterWithCache");
    registry.Register<ReturnerToTray>(ns + "ReturnerToTray");

    using namespace Common::Dispatchers;
    registry.Register<BaseDispatcher>("Curova.Common.Dispatchers.BaseDispatcher");
    // The lambda states the base class at registration, for this dispatcher and the next.
    // DraggableOffsetSetter does the same job inside its own Reflect.
    registry.Register<ForceReturnToTrayDispatcher>("Curova.Common.Dispatchers.ForceReturnToTrayDispatcher",
                                                   [](Engine::TypeBuilder<ForceReturnToTrayDispatcher>& t) { t.Base<BaseDispatcher>(); });
    registry.Register<HideTrayDispatcher>("Curova.Common.Dispatchers.HideTrayDispatcher",
                                          [](Engine::TypeBuilder<HideTrayDispatcher>& t) { t.Base<BaseDispatcher>(); });

    // The zone types work as a chain: DragZoneAssigner hands a DragZoneBounds to an
    // InDragZonePositionClamper, which asks it for the current box on every clamp.
    registry.Register<DragZones::BaseDragZoneBounds>(ns + "DragZones.BaseDragZoneBounds");
    registry.Register<DragZones::CameraDragZoneBounds>(ns + "DragZones.CameraDragZoneBounds");
    registry.Register<DragZones::DragZoneBounds>(ns + "DragZones.DragZoneBounds");
    registry.Register<DragZones::DragZoneAssigner>(ns + "DragZones.DragZoneAssigner");
    registry.Register<InDragZonePositionClamper>(ns + "InDragZonePositionClamper");
    registry.Register<LocalXAxisClamper>(ns + "LocalXAxisClamper");
    registry.Register<Common::SequentialVector2Transferor>("Curova.Common.SequentialVector2Transferor");

    using DragOffsetSystem::Enums::OffsetType;
    // Pairs each direction's text with its enumerator. A new direction needs an entry here, a
    // value in OffsetType and a case in OffsetTypeExtentions::ToVector2, which throws for a value
    // it has no case for.
    registry.RegisterEnum<OffsetType>({{"Up", OffsetType::Up},
                                       {"RightUp", OffsetType::RightUp},
                                       {"Right", OffsetType::Right},
                                       {"RightDown", OffsetType::RightDown},
                                       {"Down", OffsetType::Down},
                                       {"LeftDown", OffsetType::LeftDown},
                                       {"Left", OffsetType::Left},
                                       {"LeftUp", OffsetType::LeftUp}});
    // Registered ahead of DraggableOffsetSetter, whose Reflect names it as base.
    registry.Register<DragOffsetSystem::Core::BaseOffsetSetter>("DragOffsetSystem.Core.BaseOffsetSetter");
    registry.Register<DragOffsetSystem::Core::DraggableOffsetSetter>("DragOffsetSystem.Core.DraggableOffsetSetter");
    registry.Register<DragOffsetSystem::Core::Vector2OffsetTransmitter>("DragOffsetSystem.Core.Vector2OffsetTransmitter");

    registry.Register<OptimizedSmoothUpwardDisplacement>(ns + "OptimizedSmoothUpwardDisplacement");
    // Lives in Curova::Common, so the ns prefix would give it the wrong name.
    registry.Register<Common::OptimizedSmoothDisplacementWithTarget>("Curova.Common.OptimizedSmoothDisplacementWithTarget");
    registry.Register<SmoothDragRotator>(ns + "SmoothDragRotator");
}

}  // namespace Curova::DragAndDrop
