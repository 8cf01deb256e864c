#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/rendering/IColorData.h"
#include "gameplay/rendering/IColorizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::ColorChangers {

// Gives _colorizer the colour of _colorData (ChangeColor) or the colour it had when this component
// woke (ResetToDefault). Missing either, it logs an error and changes nothing.
class ColorChanger : public Engine::Behaviour,
                     public CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<ColorChanger>& t);

    void Awake() override;
    void ChangeColor();
    void ResetToDefault() override;

private:
    Engine::Ref<IColorizer> _colorizer;
    Engine::Ref<IColorData> _colorData;
    Engine::Color _initialColor;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers
