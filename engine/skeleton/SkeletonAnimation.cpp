/*
 * Plays, overrides and draws a skeleton built lazily from its data. Update advances the clock and
 * writes the animated local poses, LateUpdate blends the registered overrides over them and makes
 * the world matrices, and bounds and Draw read those matrices through ForEachSprite. The split
 * leaves time between the two steps for objects that drive overrides to move. ForceUpdate runs
 * both steps at once without advancing time.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/BoneOverride.h"

namespace Engine::Skeletal {
void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& t) {
    t.Base<Renderer>()
        .Field("_skeletonData", &SkeletonAnimation::_skeletonData)
        .Field("_initialSkinName", &SkeletonAnimation::_initialSkinName)
        .Field("_animationName", &SkeletonAnimation::_animationName)
        .Field("_loop", &SkeletonAnimation::_loop)
        .Field("_timeScale", &SkeletonAnimation::_timeScale);
}

Skeleton* SkeletonAnimation::skeleton() {
    const SkeletonData* data = _skeletonData.Get();
    if (data == nullptr) return nullptr;
    // The handle tells which data the skeleton was built from. Pointing the component at other
    // data rebuilds it here, which drops the old pose and skin and makes earlier Skeleton pointers
    // invalid. The warnings below therefore appear once per build and not every frame.
    if (_builtFrom != data->handle()) {
        _builtFrom = data->handle();
        _skeleton = std::make_unique<Skeleton>(*data);
        if (!_initialSkinName.empty() && !_skeleton->SetSkin(_initialSkinName)) {
            Log::Warning("[SkeletonAnimation] no skin \"" + _initialSkinName + "\" in " + data->name(), this);
        }
        _skeleton->SetSlotsToSetupPose();
        if (!_animationName.empty() && data->FindAnimation(_animationName) == nullptr) {
            Log::Warning("[SkeletonAnimation] no animation \"" + _animationName + "\" in " + data->name(), this);
        }
    }
    return _skeleton.get();
}

bool SkeletonAnimation::SetAnimation(const std::string& name, bool loop) {
    const SkeletonData* data = _skeletonData.Get();
    // An empty name passes even without data, so animating can be stopped at any time. The check
    // comes before the assignments, so a failed call leaves the current animation running.
    if (!name.empty() && (data == nullptr || data->FindAnimation(name) == nullptr)) return false;
    _animationName = name;
    _loop = loop;
    _time = 0.f;
    return true;
}

void SkeletonAnimation::AddOverride(BoneOverride& boneOverride) {
    // Registering twice must not add a second entry, or the override would be blended twice per
    // frame.
    if (std::find(_overrides.begin(), _overrides.end(), Ref<BoneOverride>(boneOverride)) == _overrides.end()) {
        _overrides.emplace_back(boneOverride);
    }
}

void SkeletonAnimation::RemoveOverride(BoneOverride& boneOverride) {
    // Entries whose object is gone are swept out along with the given one.
    std::erase_if(_overrides, [&](const Ref<BoneOverride>& o) { return !o || o.Get() == &boneOverride; });
}

void SkeletonAnimation::Awake() {
    Renderer::Awake();
    // Gives the bones their pose and world matrices before the first Update.
    ForceUpdate();
}

void SkeletonAnimation::Pose() {
    Skeleton* posed = skeleton();
    if (posed == nullptr) return;
    // The name is looked up anew on each call, so a name the data lacks simply falls back to the
    // setup pose.
    const SkeletonAnimationData* animation = _animationName.empty() ? nullptr : posed->data().FindAnimation(_animationName);
    if (animation != nullptr) {
        posed->ApplyAnimation(*animation, _time, _loop);
    } else {
        posed->SetBonesToSetupPose();
    }
}

void SkeletonAnimation::ApplyOverrides() {
    Skeleton* posed = skeleton();
    if (posed == nullptr) return;
    // Overrides of the same bone stack in list order: from x 0, targets 10 and 20 at weight 0.5
    // give 5 and then 12.5.
    for (const Ref<BoneOverride>& ref : _overrides) {
        const BoneOverride* boneOverride = ref.Get();
        if (boneOverride == nullptr || !boneOverride->isActiveAndEnabled()) continue;
        if (Bone* bone = posed->FindBone(boneOverride->boneName())) boneOverride->Apply(bone->pose);
    }
    // Needed even with no overrides, because Pose changes local poses only.
    posed->UpdateWorldTransform();
}

void SkeletonAnimation::ForceUpdate() {
    Pose();
    ApplyOverrides();
}

void SkeletonAnimation::Update() {
    // The clock is not wrapped here; ApplyAnimation wraps its own copy when looping.
    _time += Time::deltaTime() * _timeScale;
    Pose();
}

void SkeletonAnimation::LateUpdate() { ApplyOverrides(); }

template <class Visit>
void SkeletonAnimation::ForEachSprite(const Visit& visit) const {
    // Being const, this cannot build the skeleton, so there is nothing to visit until skeleton()
    // has been called with data.
    if (_skeleton == nullptr) return;
    const Matrix4x4 objectToWorld = transform().localToWorldMatrix();
    for (const Slot& slot : _skeleton->slots()) {
        if (slot.attachment == nullptr || slot.attachment->sprite.Get() == nullptr) continue;
        const Bone& bone = _skeleton->bones()[static_cast<std::size_t>(slot.bone)];
        // Read right to left: attachment offset to bone, bone to skeleton, skeleton object to
        // world.
        visit(slot, *slot.attachment, objectToWorld * bone.world * slot.attachment->offset.matrix());
    }
}

Bounds SkeletonAnimation::bounds() const {
    bool any = false;
    Bounds box(transform().position(), Vector3::zero);
    ForEachSprite([&](const Slot&, const Attachment& attachment, const Matrix4x4& toWorld) {
        const Bounds local = attachment.sprite->bounds();
        const Vector3 low = local.min(), high = local.max();
        // All four corners are needed, since under rotation the transformed low and high corners
        // alone may not span the sprite.
        for (const Vector3 corner : {low, Vector3(high.x, low.y, 0.f), Vector3(low.x, high.y, 0.f), high}) {
            const Vector3 point = toWorld.MultiplyPoint3x4(corner);
            // The first point restarts the box, so the object's own position counts only when no
            // sprite is shown.
            if (!any) box = Bounds(point, Vector3::zero);
            box.Encapsulate(point);
            any = true;
        }
    });
    return box;
}

void SkeletonAnimation::Draw(DrawContext& context, const Matrix4x4& worldToScreen) const {
    ForEachSprite([&](const Slot& slot, const Attachment& attachment, const Matrix4x4& toWorld) {
        const Sprite& sprite = *attachment.sprite;
        DrawSettings settings = Settings();
        settings.texture = sprite.texture();
        const std::array<Vector2, 4> uv = sprite.uv();
        const Bounds local = sprite.bounds();
        const Vector3 low = local.min(), high = local.max();
        Geometry& geometry = context.NewGeometry();
        // The corners stay in sprite space and the matrix passed to Draw places them; the slot's
        // colour tints all four.
        geometry.AddQuad({Vector3(low.x, low.y, 0), uv[0], slot.color}, {Vector3(high.x, low.y, 0), uv[1], slot.color},
                         {Vector3(low.x, high.y, 0), uv[2], slot.color}, {Vector3(high.x, high.y, 0), uv[3], slot.color});
        context.Draw(geometry, worldToScreen * toWorld, settings);
    });
}

}  // namespace Engine::Skeletal
