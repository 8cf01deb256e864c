#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/data/JsonFwd.h"
#include "engine/math/Color.h"
#include "engine/skeleton/LocalPose.h"
#include "engine/skeleton/Skin.h"

namespace Engine::Skeletal {

struct BoneData {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    LocalPose setup;  // relative to the parent bone
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachmentName;  // shown in the setup pose; empty: nothing
    Color color = Color::white;
};

// Curves of one bone over an animation: offsets from the setup pose for x, y and rotation, and
// factors of its scale. An empty curve leaves that value at the setup pose.
struct BoneTimeline {
    int bone = 0;
    Animation::AnimationCurve x, y, rotation, scaleX, scaleY;
};

struct SkeletonAnimationData {
    std::string name;
    float length = 0.f;  // seconds; the given length, else the last key of any curve
    std::vector<BoneTimeline> timelines;
};

// The bones, slots (in draw order), skins and animations of a skeleton, loaded from
// `content/skeletons/*.json` (docs/animation-format.md). Shared by the skeletons made from it.
class SkeletonData : public Object {
public:
    // Loads the file; throws ContentError naming every problem.
    static std::unique_ptr<SkeletonData> Load(const std::string& path, const std::filesystem::path& file);
    static std::unique_ptr<SkeletonData> Read(const Json& document, const std::string& path);

    const std::vector<BoneData>& bones() const { return _bones; }
    const std::vector<SlotData>& slots() const { return _slots; }
    const std::vector<std::shared_ptr<const Skin>>& skins() const { return _skins; }
    const std::vector<SkeletonAnimationData>& animations() const { return _animations; }

    // Indices by name, or -1.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    // The skin of that name, or null.
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    // The skin named "default", or null.
    std::shared_ptr<const Skin> defaultSkin() const { return FindSkin("default"); }
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;

private:
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<std::shared_ptr<const Skin>> _skins;
    std::vector<SkeletonAnimationData> _animations;
};

}  // namespace Engine::Skeletal
