/*
 * Hands one type registry in turn to the registration function of each game library, so that
 * content can name the classes of all of them. It holds no state and picks no names itself: which
 * types are registered, and under which strings, is settled inside the called functions.
 */
#include "game/GameTypes.h"

#include "game/common/animators/AnimatorsTypes.h"
#include "game/common/aspect/AspectTypes.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/components/ComponentsTypes.h"
#include "game/common/drag/DragTypes.h"
#include "game/common/eyes/EyesTypes.h"
#include "game/common/filters/FiltersTypes.h"
#include "game/common/motion/MotionTypes.h"
#include "game/common/particles/ParticlesTypes.h"
#include "game/common/prefs/PrefsTypes.h"
#include "game/common/skins/SkinsTypes.h"
#include "game/common/tutorial/TutorialTypes.h"
#include "game/elephant/ElephantTypes.h"
#include "game/fox/FoxTypes.h"
#include "game/shell/menu/MenuTypes.h"
#include "game/shell/ShellTypes.h"

namespace Curova {

// The registry is only borrowed for the calls. A new library needs its header included above and a
// call here, or this function leaves its types out.
void RegisterGameTypes(Engine::TypeRegistry& registry) {
    Utils::AspectRatio::RegisterAspectTypes(registry);
    Channels::RegisterChannelsTypes(registry);
    Common::RegisterComponentsTypes(registry);
    DragAndDrop::RegisterDragTypes(registry);
    Filters::RegisterFiltersTypes(registry);
    Common::RegisterMotionTypes(registry);
    Particles::RegisterParticlesTypes(registry);
    Prefs::RegisterPrefsTypes(registry);
    WatchingEyes::RegisterEyesTypes(registry);
    SkeletonModule::RegisterSkinsTypes(registry);
    // A class added to the animators library is registered inside this call, so this list stays as
    // it is.
    AnimatorBehaviours::RegisterAnimatorsTypes(registry);
    Tutorial::RegisterTutorialTypes(registry);
    CabinetFox::RegisterFoxTypes(registry);
    Elephant::RegisterElephantTypes(registry);
    Shell::RegisterShellTypes(registry);
    Menu::RegisterMenuTypes(registry);
}

}  // namespace Curova
