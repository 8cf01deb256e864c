#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Skeletal {

struct LocalPose;
class SkeletonAnimation;

// Moves one bone of a skeleton towards this object's transform while enabled: its local position
// (x, y), its z rotation and its scale (x, y) are read as the bone's pose relative to its parent
// bone, and blended over the animated pose by `weight` (0 keeps the animation, 1 takes the
// transform). Without a skeleton set, it uses the nearest SkeletonAnimation above it.
class BoneOverride : public Behaviour {
public:
    static void Reflect(TypeBuilder<BoneOverride>& t);

    const std::string& boneName() const { return _boneName; }
    void SetBoneName(std::string name) { _boneName = std::move(name); }
    float weight() const { return _weight; }
    // Clamped to 0..1.
    void SetWeight(float weight);
    const Ref<SkeletonAnimation>& skeletonAnimation() const { return _skeletonAnimation; }

    // Blends a bone's pose towards the transform.
    void Apply(LocalPose& pose) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SkeletonAnimation> _skeletonAnimation;
    std::string _boneName;
    float _weight = 1.f;
};

}  // namespace Engine::Skeletal
