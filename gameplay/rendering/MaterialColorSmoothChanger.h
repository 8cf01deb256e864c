#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweener.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/rendering/DurationData.h"
#include "gameplay/rendering/IColorizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::ColorChangers {

// Tweens the colour property _propertyName of _material (the shared material) to each colour it is
// given, over _durationData's Duration; a new colour kills the running change first. ResetToDefault
// stops it and puts back the colour the property had when this component woke. Without a
// material (or, for SetColor, data) it logs an error and changes nothing.
class MaterialColorSmoothChanger : public Engine::Behaviour,
                                   public IColorizer,
                                   public CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<MaterialColorSmoothChanger>& t);

    void Awake() override;
    Engine::Color GetColor() override;
    void SetColor(Engine::Color color) override;
    void ResetToDefault() override;

private:
    Engine::Material* Target();

    Engine::Ref<Engine::Material> _material;
    Engine::Ref<Datas::DurationData> _durationData;
    std::string _propertyName;
    Engine::Tween::Tweener _colorChangeTween;
    Engine::Color _initialColor;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers
