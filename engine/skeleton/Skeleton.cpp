/*
 * Holds the changing state of one skeleton over constant SkeletonData: local bone poses, world
 * matrices, slot attachments and the worn skin. Bones and slots are parallel to the data's lists,
 * so one index serves both sides. Posing writes local poses only, and UpdateWorldTransform must
 * run afterwards before the world matrices match them. Attachments are looked up in the worn skin
 * and then the default one, and a slot shares ownership of the skin its attachment came from.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>


namespace Engine::Skeletal {

// The delegated constructor sets _data to the object itself, so moving the shared pointer into
// _owned afterwards leaves that address valid and keeps the data alive.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : Skeleton(*data) { _owned = std::move(data); }

Skeleton::Skeleton(const SkeletonData& data) : _data(&data) {
    _bones.resize(data.bones().size());
    for (std::size_t i = 0; i < _bones.size(); ++i) _bones[i].index = static_cast<int>(i);
    _slots.resize(data.slots().size());
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].index = static_cast<int>(i);
        _slots[i].bone = data.slots()[i].bone;
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = _data->FindBone(name);
    return index >= 0 ? &_bones[static_cast<std::size_t>(index)] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = _data->FindSlot(name);
    return index >= 0 ? &_slots[static_cast<std::size_t>(index)] : nullptr;
}

Skeleton::Found Skeleton::Find(int slot, const std::string& name) const {
    // An empty name yields a null attachment and a null skin, which Show then uses to clear the
    // slot.
    if (name.empty()) return {};
    if (_skin != nullptr) {
        if (const Attachment* found = _skin->GetAttachment(slot, name)) return {found, _skin};
    }
    std::shared_ptr<const Skin> fallback = _data->defaultSkin();
    const Attachment* found = fallback != nullptr ? fallback->GetAttachment(slot, name) : nullptr;
    return found != nullptr ? Found{found, std::move(fallback)} : Found{};
}

void Skeleton::Show(Slot& slot, Found found) {
    slot.attachment = found.attachment;
    slot.attachmentSkin = std::move(found.skin);
}

const Attachment* Skeleton::GetAttachment(int slot, const std::string& name) const { return Find(slot, name).attachment; }

bool Skeleton::SetAttachment(std::string_view slotName, const std::string& attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (slot == nullptr) return false;
    Found found = Find(slot->index, attachmentName);
    // A null result is a failure only for a non-empty name; on failure the slot keeps what it
    // shows.
    if (found.attachment == nullptr && !attachmentName.empty()) return false;
    Show(*slot, std::move(found));
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    if (skin == _skin) return;
    if (skin != nullptr) {
        for (Slot& slot : _slots) {
            // With a skin worn, only what it put there changes; without, the setup attachments come.
            std::string name;
            if (_skin != nullptr) {
                // An attachment that came from the default skin, or an emptied slot, is left
                // alone.
                if (slot.attachment == nullptr || slot.attachmentSkin != _skin) continue;
                name = slot.attachment->name;
            } else {
                name = _data->slots()[static_cast<std::size_t>(slot.index)].attachmentName;
                if (name.empty()) continue;
            }
            if (const Attachment* next = skin->GetAttachment(slot.index, name)) Show(slot, Found{next, skin});
        }
    }
    // When the new skin is null the loop is skipped, and slots still showing the old skin's
    // attachments keep it alive through their own pointer.
    _skin = std::move(skin);
}

bool Skeleton::SetSkin(std::string_view name) {
    std::shared_ptr<const Skin> skin = _data->FindSkin(name);
    if (skin == nullptr) return false;
    SetSkin(std::move(skin));
    return true;
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : _bones) bone.pose = _data->bones()[static_cast<std::size_t>(bone.index)].setup;
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : _slots) {
        const SlotData& setup = _data->slots()[static_cast<std::size_t>(slot.index)];
        slot.color = setup.color;
        Show(slot, Find(slot.index, setup.attachmentName));
    }
}

void Skeleton::ApplyAnimation(const SkeletonAnimationData& animation, float time, bool loop) {
    // At length 2, time 5 wraps to 1 and a negative time starts at 0. A zero length skips the
    // wrap, since fmod by zero gives NaN.
    if (loop && animation.length > 0.f) time = std::fmod(std::max(time, 0.f), animation.length);
    // Timelines are relative to the setup pose; without this reset their offsets and factors would
    // pile up with every call.
    SetBonesToSetupPose();
    for (const BoneTimeline& timeline : animation.timelines) {
        Bone& bone = _bones[static_cast<std::size_t>(timeline.bone)];
        // A curve of length 0 must leave its channel unchanged: 0 for the added channels, 1 for
        // the multiplied ones.
        const auto offset = [time](const Animation::AnimationCurve& curve) { return curve.length() > 0 ? curve.Evaluate(time) : 0.f; };
        const auto factor = [time](const Animation::AnimationCurve& curve) { return curve.length() > 0 ? curve.Evaluate(time) : 1.f; };
        bone.pose.x += offset(timeline.x);
        bone.pose.y += offset(timeline.y);
        bone.pose.rotation += offset(timeline.rotation);
        bone.pose.scaleX *= factor(timeline.scaleX);
        bone.pose.scaleY *= factor(timeline.scaleY);
    }
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : _bones) {
        const Matrix4x4 local = bone.pose.matrix();
        const int parent = _data->bones()[static_cast<std::size_t>(bone.index)].parent;
        // One forward pass is enough because the reader accepts as parent only a bone listed
        // earlier, so the parent's world matrix is already new here.
        bone.world = parent >= 0 ? _bones[static_cast<std::size_t>(parent)].world * local : local;
    }
}

}  // namespace Engine::Skeletal
