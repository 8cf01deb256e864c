#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"
#include "framework/behaviours/IResettableBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::Skeletal {
class BoneOverride;
}

namespace Curova::WatchingEyes {

namespace Data {
class WatchingEyesData;
}

// A character's pupils following the positions sent on OnWatchSignal: each eye bone's override
// moves from its rest position towards the watched direction, within an ellipse of semi-axes a
// (SemiMajorAxisDistance times this object's local y scale) and b = a sqrt(1 - e^2), by at most
// Speed times the frame time per request. EnableWatch fades the overrides in, DisableWatch moves
// the pupils home and then fades them out. EnableWatchSignal and DisableWatchSignal act only when
// _useSignalsForEnable is set.
class WatchingEyes : public Engine::Behaviour, public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<WatchingEyes>& t);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void EnableWatch();
    void DisableWatch();
    // Looks at a world position.
    void Watch(Engine::Vector2 position);
    // Stops every fade and return where it stands and sets every weight to 0.
    void ResetToDefault() override;

    Engine::Vector3 lastEyesOffset() const { return _lastEyesOffset; }
    float semiMajorAxisDistance() const { return _semiMajorAxisDistance; }
    float semiMinorAxisDistance() const { return _semiMinorAxisDistance; }
    bool isAllowedUpdateEyes() const { return _isAllowedUpdateEyes; }

private:
    void OnEnableWatchSignal();
    void OnDisableWatchSignal();
    // Fades every bone's weight to `weight`, replacing the tween in its slot; `completed` runs
    // when each bone's fade completes.
    void FadeWeights(float weight, std::function<void()> completed);
    // One step of every bone towards its rest position plus _lastEyesOffset.
    void StepEyes();
    void OnFadedOut();
    void SetBonesEnabled(bool enabled);

    bool _useSignalsForEnable = false;
    Engine::Ref<Data::WatchingEyesData> _data;
    std::vector<Engine::Ref<Engine::Skeletal::BoneOverride>> _eyeBones;
    Engine::Ref<Engine::Transform> _rootWatchingEyes;

    float _semiMajorAxisDistance = 0.f;
    float _semiMinorAxisDistance = 0.f;
    std::vector<Engine::Tween::Tweener> _weightTweeners;
    bool _isAllowedUpdateEyes = true;
    Engine::Vector3 _lastEyesOffset;
    std::vector<Engine::Vector3> _originEyes;
};

}  // namespace Curova::WatchingEyes
