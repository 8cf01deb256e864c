/*
 * Binds the spellings used in content to the C++ values of five tween enums, one RegisterEnum call
 * for each enum type. It keeps no state of its own: everything goes into the registry passed in,
 * so it has to run before content that uses these names is loaded. The strings are what content
 * refers to, so a renamed enumerator can keep its old string, while a changed string stops
 * matching content that still has the old one.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenOptions.h"

namespace Engine::Tween {

void RegisterTweenTypes(TypeRegistry& registry) {
    // Unset is a valid name too: a tween left with it follows the engine's default ease.
    registry.RegisterEnum<Ease>({
        {"Unset", Ease::Unset},           {"Linear", Ease::Linear},
        {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
        {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
        {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
        {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
        {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
        {"Flash", Ease::Flash},           {"InFlash", Ease::InFlash},
        {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash},
    });
    registry.RegisterEnum<LoopType>(
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
    registry.RegisterEnum<LogBehaviour>(
        {{"Default", LogBehaviour::Default}, {"Verbose", LogBehaviour::Verbose}, {"ErrorsOnly", LogBehaviour::ErrorsOnly}});
    registry.RegisterEnum<RotateMode>(
        {{"Fast", RotateMode::Fast}, {"FastBeyond360", RotateMode::FastBeyond360}});
    // "Linear" is also a name in Ease. The two don't mix, because each list belongs to its own
    // enum type.
    registry.RegisterEnum<PathType>({{"Linear", PathType::Linear}, {"CatmullRom", PathType::CatmullRom}});
}

}  // namespace Engine::Tween
