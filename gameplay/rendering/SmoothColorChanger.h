#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/rendering/IColorizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::ColorChangers {

// A colorizer that moves the colour of _colorSetter to each colour it is given over _duration
// seconds; a new colour kills the running change first. ResetToDefault only stops the change
// where it is: this changer keeps no initial colour. Without a target it logs an error.
class SmoothColorChanger : public Engine::Behaviour,
                           public IColorizer,
                           public CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<SmoothColorChanger>& t);

    Engine::Color GetColor() override;
    void SetColor(Engine::Color color) override;
    void ResetToDefault() override { _colorChangeTween.Kill(); }

private:
    Engine::Ref<IColorizer> _colorSetter;
    float _duration = 0;
    Engine::Tween::Tweener _colorChangeTween;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers
