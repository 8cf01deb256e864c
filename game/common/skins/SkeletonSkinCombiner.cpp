/*
 * Merges named skins of a skeleton's data into a newly made skin. The source skins are only read,
 * and the result belongs to the caller. Problems are logged rather than returned, so callers get a
 * non-null skin that may be empty or partial.
 */
#include "game/common/skins/SkeletonSkinCombiner.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"

namespace Curova::SkeletonModule {

void SkeletonSkinCombiner::Reflect(Engine::TypeBuilder<SkeletonSkinCombiner>& t) {
    t.Field("_skeletonAnimation", &SkeletonSkinCombiner::_skeletonAnimation);
}

std::shared_ptr<Engine::Skeletal::Skin> SkeletonSkinCombiner::Combine(const std::string& name,
                                                                      const std::vector<std::string>& skinNames) const {
    auto combined = std::make_shared<Engine::Skeletal::Skin>(name);
    const Engine::Skeletal::SkeletonAnimation* skeletonAnimation = _skeletonAnimation.Get();
    // Both the component and its data may be absent; either case ends as a null data pointer and
    // takes the single error path below.
    const Engine::Skeletal::SkeletonData* data = skeletonAnimation != nullptr ? skeletonAnimation->skeletonData().Get() : nullptr;
    if (data == nullptr) {
        Engine::Log::Error("[SkeletonSkinCombiner] No skeleton data to take the skins of \"" + name + "\" from.", this);
        return combined;
    }
    // List order decides conflicts: with "default" before "pale", two skins that both fill the
    // head slot under the name "head", the result holds the head of "pale". An empty list logs
    // nothing and gives an empty skin.
    for (const std::string& skinName : skinNames) {
        if (const std::shared_ptr<const Engine::Skeletal::Skin> skin = data->FindSkin(skinName)) {
            combined->AddSkin(*skin);
        } else {
            Engine::Log::Warning("[SkeletonSkinCombiner] The skeleton has no skin \"" + skinName + "\" to add to \"" + name + "\".",
                                 this);
        }
    }
    return combined;
}

}  // namespace Curova::SkeletonModule
