#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/skins/ISkinSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::Skeletal {
class SkeletonAnimation;
}

namespace Curova::SkeletonModule {

// Switches the skin of _skeletonAnimation by name from scene events. Every change puts the skeleton
// in its setup pose and updates it at once, so the new attachments show in the current frame.
// Resetting wears _defaultSkin: the skeleton's initial skin when it names one, else "default".
class SkeletonSkinSetter : public Engine::Behaviour, public ISkinSetter {
public:
    static void Reflect(Engine::TypeBuilder<SkeletonSkinSetter>& t);

    void Awake() override;

    // Wears _skinName.
    void SetSkin() { SetSkin(_skinName); }
    // A name the skeleton data lacks is logged as a warning and the current skin stays on.
    void SetSkin(const std::string& skinName) override;
    // A null skin is logged as a warning and the current skin stays on.
    void SetSkin(std::shared_ptr<const Engine::Skeletal::Skin> skin) override;
    void ResetToDefault() override { SetSkin(_defaultSkin); }

    const std::string& defaultSkin() const { return _defaultSkin; }

private:
    // The skeleton to dress, or null (with an error) when none is set.
    Engine::Skeletal::SkeletonAnimation* Target();
    void Refresh(Engine::Skeletal::SkeletonAnimation& skeletonAnimation);

    Engine::Ref<Engine::Skeletal::SkeletonAnimation> _skeletonAnimation;
    std::string _skinName;
    std::string _defaultSkin = "default";
};

}  // namespace Curova::SkeletonModule
