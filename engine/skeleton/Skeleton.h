#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"

namespace Engine::Skeletal {

// A bone's pose, relative to its parent bone, and its transform from bone space to skeleton space
// as of the last UpdateWorldTransform.
struct Bone {
    int index = 0;
    LocalPose pose;
    Matrix4x4 world = Matrix4x4::identity;
};

struct Slot {
    int index = 0;
    int bone = 0;
    Color color = Color::white;
    // Null when the slot shows nothing. Valid until the slot's attachment changes.
    const Attachment* attachment = nullptr;
    std::shared_ptr<const Skin> attachmentSkin;  // keeps `attachment` alive
};

// One posed instance of a SkeletonData: bones, slots and the skin it wears. A new skeleton is in
// its setup pose wearing no skin (slots show the default skin's attachments).
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    // A skeleton of data owned elsewhere (an asset) that outlives it.
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& data() const { return *_data; }
    std::vector<Bone>& bones() { return _bones; }
    const std::vector<Bone>& bones() const { return _bones; }
    std::vector<Slot>& slots() { return _slots; }
    const std::vector<Slot>& slots() const { return _slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    const std::shared_ptr<const Skin>& skin() const { return _skin; }
    // Wears `skin` (null: none). Slots showing an attachment of the skin worn before take the new
    // skin's attachment of the same name when it has one; with no skin worn before, slots take the
    // new skin's attachments of their setup names. Other slots keep what they show.
    void SetSkin(std::shared_ptr<const Skin> skin);
    // The data's skin of that name; false, wearing what it wore, when there is none.
    bool SetSkin(std::string_view name);

    // The attachment of that name for the slot: the worn skin's, else the default skin's; null
    // when neither has it.
    const Attachment* GetAttachment(int slot, const std::string& name) const;
    // Shows the named attachment in the slot (empty: nothing); false when there is no such one.
    bool SetAttachment(std::string_view slotName, const std::string& attachmentName);

    void SetBonesToSetupPose();
    // Every slot shows its setup attachment from the worn skin (or the default skin) and its setup colour.
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    // Poses the bones by `animation` at `time` seconds from the setup pose (looping wraps the time).
    void ApplyAnimation(const SkeletonAnimationData& animation, float time, bool loop);
    // Recomputes every bone's world transform from the poses, parents first.
    void UpdateWorldTransform();

private:
    struct Found {
        const Attachment* attachment = nullptr;
        std::shared_ptr<const Skin> skin;
    };
    Found Find(int slot, const std::string& name) const;
    static void Show(Slot& slot, Found found);

    std::shared_ptr<const SkeletonData> _owned;
    const SkeletonData* _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::shared_ptr<const Skin> _skin;
};

}  // namespace Engine::Skeletal
