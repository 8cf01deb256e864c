/*
 * Makes skeleton components and files loadable by first registering the animation and render types
 * they build on, then the two components and a loader.
 */
#include "engine/skeleton/SkeletonTypes.h"

#include "engine/anim/AnimationTypes.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/skeleton/BoneOverride.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Engine::Skeletal {

void RegisterSkeletonTypes(TypeRegistry& registry) {
    Animation::RegisterAnimationTypes(registry);  // curves of the bone animations
    RegisterRenderTypes(registry);
    registry.Register<SkeletonAnimation>("Engine.Skeletal.SkeletonAnimation");
    registry.Register<BoneOverride>("Engine.Skeletal.BoneOverride");
    // The loader is keyed by the asset's type and returns the base class, hence the conversion to
    // an Object pointer.
    Assets::RegisterLoader(typeid(SkeletonData), [](const std::string& path, const std::filesystem::path& file) {
        return std::unique_ptr<Object>(SkeletonData::Load(path, file));
    });
}

}  // namespace Engine::Skeletal
