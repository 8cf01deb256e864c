/*
 * Fills the type registry with the animator library's classes, each under a dotted string name by
 * which content refers to it. RegisterAnimatorsTypes does the plain classes itself and leaves the
 * templates to RegisterValueTypes, once per value type. Each name is put together from a shared
 * prefix and a suffix, so a prefix changed here changes the names of a whole group.
 */
#include "game/common/animators/AnimatorsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/animators/AnimatorLayerSwitcher.h"
#include "game/common/animators/AnimatorStateSetter.h"
#include "game/common/animators/CatAnimator.h"
#include "game/common/animators/ClosedMouthSignalDispatcher.h"
#include "game/common/animators/FoxAnimator.h"
#include "game/common/animators/MenuHeroAnimator.h"
#include "game/common/animators/NonRepeatableIntParameterSetter.h"
#include "game/common/animators/PandaAnimator.h"
#include "game/common/animators/ParametersSetter.h"
#include "game/common/animators/RandomChanceParameterSetter.h"
#include "game/common/animators/RandomIntParameterSetter.h"
#include "game/common/animators/TigerAnimator.h"
#include "game/common/animators/TriggerParametersSetter.h"
#include "game/common/animators/WatchingEyesPermissionSetter.h"

namespace Curova::AnimatorBehaviours {
namespace {

// Registers the three parameter records for one value type. The valueName string is not derived
// from T, so the caller must pass a matching pair: T = int with "int" gives names that end in
// "<int>", such as "Curova.AnimatorBehaviours.Data.RandomChanceValues<int>".
template <class T>
void RegisterValueTypes(Engine::TypeRegistry& registry, const std::string& valueName) {
    const std::string ns = "Curova.AnimatorBehaviours.";
    registry.Register<AnimatorComponents::Parameters::AnimatorParameter<T>>(ns + "AnimatorComponents.Parameters.AnimatorParameter<" +
                                                                            valueName + ">");
    registry.Register<Data::RandomChanceValues<T>>(ns + "Data.RandomChanceValues<" + valueName + ">");
    registry.Register<Data::RandomChanceParameter<T>>(ns + "Data.RandomChanceParameter<" + valueName + ">");
}

}  // namespace

// Scenes and controllers hold these strings, for example
// "Curova.AnimatorBehaviours.AnimatorLayerSwitcher" as a component's type, so renaming one here
// means changing the content that uses it.
void RegisterAnimatorsTypes(Engine::TypeRegistry& registry) {
    const std::string ns = "Curova.AnimatorBehaviours.";
    registry.Register<AnimatorLayerSwitcher>(ns + "AnimatorLayerSwitcher");
    registry.Register<AnimatorStateSetter>(ns + "AnimatorStateSetter");
    // Registered under a name of its own as well as being the base that CatAnimator and
    // FoxAnimator declare in their Reflect.
    registry.Register<HeroAnimator>(ns + "HeroAnimator");
    registry.Register<MenuHeroAnimator>(ns + "MenuHeroAnimator");
    registry.Register<CatAnimator>(ns + "CatAnimator");
    registry.Register<PandaAnimator>(ns + "PandaAnimator");
    registry.Register<TigerAnimator>(ns + "TigerAnimator");
    registry.Register<FoxAnimator>(ns + "FoxAnimator");

    // A template has no entry until it is instantiated, so a further value type needs a line here,
    // and a SetParameter overload if it is to be written through that helper.
    RegisterValueTypes<bool>(registry, "bool");
    RegisterValueTypes<int>(registry, "int");
    RegisterValueTypes<float>(registry, "float");

    using namespace AnimatorComponents::ParameterSetters;
    const std::string setters = ns + "AnimatorComponents.ParameterSetters.";
    // The enum is registered as pairs of text and value: "OnEnter" stands for 0 and "OnExit" for
    // 1.
    registry.RegisterEnum<AnimatorStateEvent>({{"OnEnter", AnimatorStateEvent::OnEnter}, {"OnExit", AnimatorStateEvent::OnExit}});
    registry.Register<ParameterBaseSetter>(setters + "ParameterBaseSetter");
    registry.Register<BoolParametersSetter>(setters + "BoolParametersSetter");
    registry.Register<FloatParametersSetter>(setters + "FloatParametersSetter");
    registry.Register<IntParametersSetter>(setters + "IntParametersSetter");
    registry.Register<TriggerParametersSetter>(setters + "TriggerParametersSetter");
    registry.Register<RandomIntParameterSetter>(setters + "RandomIntParameterSetter");
    registry.Register<NonRepeatableIntParameterSetter>(setters + "NonRepeatableIntParameterSetter");
    registry.Register<RandomChanceBoolParameterSetter>(setters + "RandomChanceBoolParameterSetter");
    registry.Register<RandomChanceFloatParameterSetter>(setters + "RandomChanceFloatParameterSetter");
    registry.Register<RandomChanceIntParameterSetter>(setters + "RandomChanceIntParameterSetter");

    // These two sit under another prefix than the setters, though ClosedMouthSignalDispatcher
    // derives from ParameterBaseSetter.
    const std::string signals = ns + "AnimatorComponents.SignalsBehaviour.";
    registry.Register<AnimatorComponents::SignalsBehaviour::WatchingEyesPermissionSetter>(signals + "WatchingEyesPermissionSetter");
    registry.Register<AnimatorComponents::SignalsBehaviour::ClosedMouthSignalDispatcher>(signals + "ClosedMouthSignalDispatcher");
}

}  // namespace Curova::AnimatorBehaviours
