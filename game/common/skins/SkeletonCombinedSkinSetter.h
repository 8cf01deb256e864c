#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::Skeletal {
class SkeletonAnimation;
class Skin;
}  // namespace Engine::Skeletal

namespace Curova::SkeletonModule {

class ISkinSetter;
class SkeletonSkinCombiner;

// Dresses a character in a skin combined from several: built once when the component wakes
// (_combinedSkinName from the skins named in _combinedSkin), worn on each SetSkin.
class SkeletonCombinedSkinSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SkeletonCombinedSkinSetter>& t);

    void Awake() override;
    void SetSkin();

    const std::shared_ptr<const Engine::Skeletal::Skin>& currentSkin() const { return _currentSkin; }

private:
    Engine::Ref<Engine::Skeletal::SkeletonAnimation> _skeletonAnimation;  // kept for the scenes; unused
    Engine::Ref<ISkinSetter> _skinSetter;
    Engine::Ref<SkeletonSkinCombiner> _skinCombiner;
    std::string _combinedSkinName;
    std::vector<std::string> _combinedSkin;
    std::shared_ptr<const Engine::Skeletal::Skin> _currentSkin;
};

}  // namespace Curova::SkeletonModule
