/*
 * Fills one type registry by handing it in turn to the registration function of each engine module
 * and game library, so that a single call prepares it for loading content.
 */
#include "app/composition/ContentTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/data/EngineDataTypes.h"
#include "engine/di/DITypes.h"
#include "engine/input/InputTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UITypes.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "gameplay/GameplayTypes.h"
#include "paint/PaintTypes.h"
#include "parents/ParentsTypes.h"
#include "services/ServicesTypes.h"
#include "utils/UtilsTypes.h"

namespace Curova {

// The tests pass the registry from TypeRegistry::Instance(), and ScenesTest does so in SetUp,
// before each of its tests. When tests share a process, the same registry therefore goes through
// this list more than once, and a registration function added here has to bear that.
void RegisterContentTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterEngineDataTypes(registry);
    Engine::EventSystems::RegisterInputTypes(registry);
    Engine::Physics2D::RegisterPhysicsTypes(registry);
    Engine::DI::RegisterDITypes(registry);
    Engine::RegisterPlatformTypes(registry);
    Engine::Text::RegisterTextTypes(registry);
    Engine::Tween::RegisterTweenTypes(registry);
    Engine::UI::RegisterUITypes(registry);
    Framework::RegisterFrameworkTypes(registry);
    Engine::Audio::RegisterAudioTypes(registry);
    Engine::Particles::RegisterParticleTypes(registry);
    Engine::Skeletal::RegisterSkeletonTypes(registry);  // with the animation types
    Utils::RegisterUtilsTypes(registry);
    Gameplay::RegisterGameplayTypes(registry);
    RegisterGameTypes(registry);
    Tintora::RegisterPaintTypes(registry);
    Services::RegisterServicesTypes(registry);
    Parents::RegisterParentsTypes(registry);
}

}  // namespace Curova
