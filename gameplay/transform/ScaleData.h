#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::Scaling::Datas {

// An authored scale sequence: the scales shared out evenly over Duration, its ease, its loops (the
// tween engine's count: -1 endless, 0 and 1 play once) and whether each scale is an offset.
class ScaleData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<ScaleData>& t);

    const std::vector<Engine::Vector2>& Scales() const { return _scales; }
    float Duration() const { return _duration; }
    Engine::Tween::Ease EaseType() const { return _easeType; }
    Engine::Tween::LoopType LoopType() const { return _loopType; }
    int LoopCount() const { return _loopCount; }
    bool IsRelative() const { return _isRelative; }

private:
    std::vector<Engine::Vector2> _scales;
    float _duration = 0;
    Engine::Tween::Ease _easeType = Engine::Tween::Ease::Unset;
    Engine::Tween::LoopType _loopType = Engine::Tween::LoopType::Restart;
    int _loopCount = 1;
    bool _isRelative = false;
};

}  // namespace CoreFramework::TransformModule::Scaling::Datas
