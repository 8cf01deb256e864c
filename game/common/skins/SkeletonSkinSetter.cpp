/*
 * Puts a skin on a skeleton, given either by name or as a skin object. Both ways first ask Target
 * for a usable skeleton, then change the skin, and call Refresh only when a change was made. Awake
 * settles which name ResetToDefault will wear, so it has to run before a reset can follow the
 * skeleton's initial skin.
 */
#include "game/common/skins/SkeletonSkinSetter.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Curova::SkeletonModule {

void SkeletonSkinSetter::Reflect(Engine::TypeBuilder<SkeletonSkinSetter>& t) {
    // SetSkin is overloaded, so the casts pick which versions are bound: the one without arguments
    // and the one taking a name. The version taking a skin object is not bound here and is called
    // from code through ISkinSetter.
    t.Base<ISkinSetter>()
        .Base<CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour>()
        .Field("_skeletonAnimation", &SkeletonSkinSetter::_skeletonAnimation)
        .Field("_skinName", &SkeletonSkinSetter::_skinName)
        .Field("_defaultSkin", &SkeletonSkinSetter::_defaultSkin)
        .Method("SetSkin", static_cast<void (SkeletonSkinSetter::*)()>(&SkeletonSkinSetter::SetSkin))
        .Method("SetSkin", static_cast<void (SkeletonSkinSetter::*)(const std::string&)>(&SkeletonSkinSetter::SetSkin))
        .Method("ResetToDefault", &SkeletonSkinSetter::ResetToDefault);
}

void SkeletonSkinSetter::Awake() {
    if (const Engine::Skeletal::SkeletonAnimation* skeleton = _skeletonAnimation.Get()) {
        // An initial skin name overrides whatever _defaultSkin held; an empty one leaves the
        // field's value, "default" unless data set it.
        if (!skeleton->initialSkinName().empty()) _defaultSkin = skeleton->initialSkinName();
    }
}

Engine::Skeletal::SkeletonAnimation* SkeletonSkinSetter::Target() {
    Engine::Skeletal::SkeletonAnimation* skeletonAnimation = _skeletonAnimation.Get();
    // The component can be set while its skeleton is still null, so both are checked before
    // callers dereference skeleton().
    if (skeletonAnimation == nullptr || skeletonAnimation->skeleton() == nullptr) {
        Engine::Log::Error("[SkeletonSkinSetter] No skeleton to dress.", this);
        return nullptr;
    }
    return skeletonAnimation;
}

void SkeletonSkinSetter::SetSkin(const std::string& skinName) {
    Engine::Skeletal::SkeletonAnimation* skeletonAnimation = Target();
    if (skeletonAnimation == nullptr) return;
    // A false result means the name was not found. Returning before Refresh leaves the current
    // pose untouched too.
    if (!skeletonAnimation->skeleton()->SetSkin(skinName)) {
        Engine::Log::Warning("[SkeletonSkinSetter] The skeleton has no skin \"" + skinName + "\"; the current skin stays on.", this);
        return;
    }
    Refresh(*skeletonAnimation);
}

void SkeletonSkinSetter::SetSkin(std::shared_ptr<const Engine::Skeletal::Skin> skin) {
    Engine::Skeletal::SkeletonAnimation* skeletonAnimation = Target();
    if (skeletonAnimation == nullptr) return;
    if (skin == nullptr) {
        Engine::Log::Warning("[SkeletonSkinSetter] No skin given; the current skin stays on.", this);
        return;
    }
    skeletonAnimation->skeleton()->SetSkin(std::move(skin));
    Refresh(*skeletonAnimation);
}

// Runs after the skin change, since the setup pose takes the slots' attachments from the skin now
// worn. ForceUpdate comes last so that it works on the new pose.
void SkeletonSkinSetter::Refresh(Engine::Skeletal::SkeletonAnimation& skeletonAnimation) {
    skeletonAnimation.skeleton()->SetToSetupPose();
    skeletonAnimation.ForceUpdate();
}

}  // namespace Curova::SkeletonModule
