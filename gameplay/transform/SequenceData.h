#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "gameplay/transform/DurationlyVector3Array.h"

namespace CoreFramework::TransformModule::Datas {

// An authored tween sequence: its points (or angles) shared out evenly over Duration, its ease,
// its loops (the tween engine's count: -1 endless, 0 and 1 play once) and whether each step is an
// offset from where the previous one ended.
class SequenceData : public DurationlyVector3Array {
public:
    static void Reflect(Engine::TypeBuilder<SequenceData>& t);

    Engine::Tween::Ease EaseType() const { return _easeType; }
    Engine::Tween::LoopType LoopingType() const { return _loopingType; }
    int LoopsCount() const { return _loopsCount; }
    bool IsRelative() const { return _isRelative; }

private:
    Engine::Tween::Ease _easeType = Engine::Tween::Ease::Unset;
    Engine::Tween::LoopType _loopingType = Engine::Tween::LoopType::Restart;
    bool _isRelative = false;
    int _loopsCount = 1;
};

}  // namespace CoreFramework::TransformModule::Datas
