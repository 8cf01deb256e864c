#pragma once

#include <vector>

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

// Gives every colorizer of _colorizers one colour of _colorData, asked once per ChangeColor (so a
// randomizer gives them all the same colour), or each its own colour from when this component woke
// (ResetToDefault). Entries that are none are skipped; without data ChangeColor logs an error.
class ColorsChanger : public Engine::Behaviour,
                      public CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<ColorsChanger>& t);

    void Awake() override;
    void ChangeColor();
    void ResetToDefault() override;

private:
    std::vector<Engine::Ref<IColorizer>> _colorizers;
    Engine::Ref<IColorData> _colorData;
    std::vector<Engine::Color> _initialColors;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers
