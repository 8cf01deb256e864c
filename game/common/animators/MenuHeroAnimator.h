#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/animators/HeroAnimator.h"

namespace Engine::Skeletal {
class Skin;
}
namespace Curova::SkeletonModule {
class ISkinSetter;
class SkeletonSkinCombiner;
}  // namespace Curova::SkeletonModule

namespace Curova::AnimatorBehaviours {

// The patient shown in the menu: sick (wearing the skins of _sickSkin combined, built when the
// component wakes) until its activity is done, then happy (wearing _happySkin).
class MenuHeroAnimator : public HeroAnimator {
public:
    static void Reflect(Engine::TypeBuilder<MenuHeroAnimator>& t);

    void Awake() override;
    void SetActiveSickSkin(bool active);

    const std::shared_ptr<const Engine::Skeletal::Skin>& sickCombinedSkin() const { return _sickCombinedSkin; }

private:
    Engine::Ref<SkeletonModule::ISkinSetter> _skinSetter;
    Engine::Ref<SkeletonModule::SkeletonSkinCombiner> _skinCombiner;
    std::vector<std::string> _sickSkin;
    std::string _happySkin;
    std::string _sickCombinedSkinName = "SickSkin";
    std::shared_ptr<const Engine::Skeletal::Skin> _sickCombinedSkin;
};

}  // namespace Curova::AnimatorBehaviours
