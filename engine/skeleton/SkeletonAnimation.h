#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/IAnimationPlayer.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Skeletal {

class BoneOverride;

// A skeleton on its object: plays one of its data's animations, applies the bone overrides and
// draws each slot's attachment as a sprite, slots in order. Every frame the bones are posed from
// the setup pose (and the animation, in Update), then the enabled overrides blend over them and
// the world transforms are made (in LateUpdate). Without data it does nothing. An Animator on
// the same object plays the skeleton's animations that its states name.
class SkeletonAnimation : public Renderer, public Animation::IAnimationPlayer {
public:
    static void Reflect(TypeBuilder<SkeletonAnimation>& t);

    const Ref<SkeletonData>& skeletonData() const { return _skeletonData; }
    // Null without data. Made from the data on first use, wearing the initial skin.
    Skeleton* skeleton();
    // The skin worn from the start; empty: none (the default skin's attachments show).
    const std::string& initialSkinName() const { return _initialSkinName; }

    // Plays the data's animation of that name from its start; false (nothing changes) when there
    // is none. An empty name stops animating.
    bool SetAnimation(const std::string& name, bool loop);
    const std::string& animationName() const { return _animationName; }
    // SetAnimation for an animator state; an empty name is none.
    bool PlayAnimation(const std::string& name, bool loop) override { return !name.empty() && SetAnimation(name, loop); }
    float time() const { return _time; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    // Poses the bones now (animation at the current time, then the overrides) and makes the world
    // transforms, so a change of skin or pose shows in this frame.
    void ForceUpdate();

    // Used by BoneOverride while it is enabled.
    void AddOverride(BoneOverride& boneOverride);
    void RemoveOverride(BoneOverride& boneOverride);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    Bounds bounds() const override;
    void Draw(DrawContext& context, const Matrix4x4& worldToScreen) const override;

private:
    void Pose();
    void ApplyOverrides();
    // Calls visit(slot, attachment, attachmentToWorld) for every slot that shows a sprite.
    template <class Visit>
    void ForEachSprite(const Visit& visit) const;

    Ref<SkeletonData> _skeletonData;
    std::string _initialSkinName;
    std::string _animationName;
    bool _loop = true;
    float _timeScale = 1.f;

    std::unique_ptr<Skeleton> _skeleton;
    InstanceHandle _builtFrom = kNoHandle;
    float _time = 0.f;
    std::vector<Ref<BoneOverride>> _overrides;
};

}  // namespace Engine::Skeletal
