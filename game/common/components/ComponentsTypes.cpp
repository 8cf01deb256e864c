/*
 * Enters the small common components and a few data types into the engine's type registry, pairing
 * each C++ type with a dotted name. One function does all the work in a single pass over the
 * registry it is given and keeps no state of its own. The names fall into three families, matching
 * the namespaces the types live in, and only the largest family shares a prefix variable.
 */
#include "game/common/components/ComponentsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/physics/Collider2D.h"
#include "game/common/components/AspectDependedActor.h"
#include "game/common/components/BacterialPositionData.h"
#include "game/common/components/CanvasCameraSetter.h"
#include "game/common/components/ChildSetter.h"
#include "game/common/components/IdentifierSetter.h"
#include "game/common/components/InfinitySpawnerNewObjectSetter.h"
#include "game/common/components/LineRendererPositionSetter.h"
#include "game/common/components/LocalPuzzlePiece.h"
#include "game/common/components/MultitouchStateSetter.h"
#include "game/common/components/RandomDelayedAction.h"
#include "game/common/components/ScreenSideXPositionChecker.h"
#include "game/common/components/SelectionBacterialPositions.h"
#include "game/common/components/SharedMaterialAlphaProxy.h"
#include "game/common/components/SingletonProvider.h"
#include "game/common/components/SpriteRendererAlphaChannelProxy.h"
#include "game/common/components/Transmitters.h"
#include "game/common/components/TriggerStayProxy.h"
#include "game/common/components/TweenKiller.h"
#include "game/common/components/TweenLogBehaviourSetter.h"

namespace Curova::Common {

// Each name is a plain string that the compiler doesn't compare with the type beside it, so a
// renamed class still compiles with its old name here. A new component in this group needs its own
// line.
void RegisterComponentsTypes(Engine::TypeRegistry& registry) {
    // A std::string, because two string literals can't be joined with +. For example, ns +
    // "ChildSetter" gives "Curova.Common.ChildSetter".
    const std::string ns = "Curova.Common.";
    registry.Register<SceneObjectTransformTransmitter>(ns + "SceneObjectTransformTransmitter");
    registry.Register<TransformSceneObjectTransmitter>(ns + "TransformSceneObjectTransmitter");
    registry.Register<TransformParentTransmitter>(ns + "TransformParentTransmitter");
    registry.Register<TriggerSceneObjectTransmitter>(ns + "TriggerSceneObjectTransmitter");
    registry.Register<TriggerStayProxy>(ns + "TriggerStayProxy");
    registry.Register<IdentifierSetter>(ns + "IdentifierSetter");
    registry.Register<ChildSetter>(ns + "ChildSetter");
    registry.Register<CanvasCameraSetter>(ns + "CanvasCameraSetter");
    registry.Register<MultitouchStateSetter>(ns + "MultitouchStateSetter");
    registry.Register<SharedMaterialAlphaProxy>(ns + "SharedMaterialAlphaProxy");
    registry.Register<SpriteRendererAlphaChannelProxy>(ns + "SpriteRendererAlphaChannelProxy");
    registry.Register<LineRendererPositionSetter>(ns + "LineRendererPositionSetter");
    registry.Register<ScreenSideXPositionChecker>(ns + "ScreenSideXPositionChecker");
    registry.Register<RandomDelayedAction>(ns + "RandomDelayedAction");
    registry.Register<AspectDependedAction>(ns + "AspectDependedAction");
    registry.Register<AspectDependedActor>(ns + "AspectDependedActor");
    registry.Register<SingletonProvider>(ns + "SingletonProvider");
    registry.Register<InfinitySpawnerNewObjectSetter>(ns + "InfinitySpawnerNewObjectSetter");
    registry.Register<LocalPuzzlePiece>(ns + "LocalPuzzlePiece");
    // These two names lie outside the shared prefix, so they are written in full.
    registry.Register<TweenHelpers::TweenKiller>("Curova.TweenHelpers.TweenKiller");
    registry.Register<TweenHelpers::TweenLogBehaviourSetter>("Curova.TweenHelpers.TweenLogBehaviourSetter");
    // The leading :: is needed: inside Curova::Common a plain Common would find Curova::Common
    // first, not the global Common namespace these three types belong to. Their names therefore
    // carry no "Curova." part.
    registry.Register<::Common::BacterialPositionSet>("Common.BacterialPositionSet");
    registry.Register<::Common::BacterialPositionData>("Common.BacterialPositionData");
    registry.Register<::Common::SelectionBacterialPositions>("Common.SelectionBacterialPositions");
}

}  // namespace Curova::Common
