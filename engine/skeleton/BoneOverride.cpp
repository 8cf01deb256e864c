/*
 * Lets an object's transform steer one skeleton bone. Enabling registers the override with its
 * SkeletonAnimation and disabling takes it out again; in between, the animation passes the bone's
 * freshly animated pose to Apply, which blends it in place before the world transforms are made.
 */
#include "engine/skeleton/BoneOverride.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/skeleton/LocalPose.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Engine::Skeletal {

void BoneOverride::Reflect(TypeBuilder<BoneOverride>& t) {
    t.Field("_skeletonAnimation", &BoneOverride::_skeletonAnimation)
        .Field("_boneName", &BoneOverride::_boneName)
        .Field("_weight", &BoneOverride::_weight)
        .Method("SetWeight", &BoneOverride::SetWeight);
}

void BoneOverride::SetWeight(float weight) { _weight = Mathf::Clamp01(weight); }

void BoneOverride::Awake() {
    // Reflect exposes the field itself, so a weight set that way has not passed through SetWeight;
    // the unclamped blends in Apply count on 0..1.
    _weight = Mathf::Clamp01(_weight);
    if (!_skeletonAnimation) _skeletonAnimation = GetComponentInParent<SkeletonAnimation>(true);
}

void BoneOverride::OnEnable() {
    if (SkeletonAnimation* skeleton = _skeletonAnimation.Get()) skeleton->AddOverride(*this);
}

void BoneOverride::OnDisable() {
    if (SkeletonAnimation* skeleton = _skeletonAnimation.Get()) skeleton->RemoveOverride(*this);
}

void BoneOverride::Apply(LocalPose& pose) const {
    const Transform& target = transform();
    const Vector3 position = target.localPosition();
    const Vector3 scale = target.localScale();
    // With pose.x 2, position.x 6 and weight 0.25 the bone lands at x 3.
    pose.x = Mathf::LerpUnclamped(pose.x, position.x, _weight);
    pose.y = Mathf::LerpUnclamped(pose.y, position.y, _weight);
    pose.rotation = Mathf::LerpAngle(pose.rotation, target.localEulerAngles().z, _weight);
    pose.scaleX = Mathf::LerpUnclamped(pose.scaleX, scale.x, _weight);
    pose.scaleY = Mathf::LerpUnclamped(pose.scaleY, scale.y, _weight);
}

}  // namespace Engine::Skeletal
