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

// Builds skins out of the named skins of _skeletonAnimation's skeleton data.
class SkeletonSkinCombiner : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SkeletonSkinCombiner>& t);

    // A new skin called `name` holding the attachments of every listed skin, in order (a later
    // skin's attachment replaces an earlier one's under the same slot and name). A listed name the
    // data lacks is logged as a warning and skipped; without skeleton data the skin stays empty.
    std::shared_ptr<Engine::Skeletal::Skin> Combine(const std::string& name, const std::vector<std::string>& skinNames) const;

private:
    Engine::Ref<Engine::Skeletal::SkeletonAnimation> _skeletonAnimation;
};

}  // namespace Curova::SkeletonModule
