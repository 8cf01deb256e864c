#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Material;
class Texture2D;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Transitions {

// The look and timing of a round transition: a covering layer of TransitionColor whose round,
// textured edge opens or closes as the material's mask value moves between MaskMinMaxValue.x
// (hidden) and .y (fully shown).
class RoundTransitionData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<RoundTransitionData>& t);

    Engine::Color TransitionColor() const { return _transitionColor; }
    // The material with the transition effect; null when the asset names none.
    Engine::Material* TransitionMaterial() const { return _transitionMaterial.Get(); }
    Engine::Texture2D* MaskTexture() const { return _maskTexture.Get(); }
    Engine::Vector2 MaskMinMaxValue() const { return _maskMinMaxValue; }
    float MaskSpread() const { return _maskSpread; }
    // Seconds of one show or hide.
    float EffectDuration() const { return _effectDuration; }
    Engine::Tween::Ease ShowEaseType() const { return _showEaseType; }
    Engine::Tween::Ease HideEaseType() const { return _hideEaseType; }
    const std::string& MaskValueProperty() const { return _maskValueProperty; }
    const std::string& MaskSpreadProperty() const { return _maskSpreadProperty; }
    const std::string& MaskTexProperty() const { return _maskTexProperty; }
    const std::string& TransitionColorProperty() const { return _transitionColorProperty; }

private:
    Engine::Color _transitionColor{0, 0, 0, 1};
    Engine::Ref<Engine::Material> _transitionMaterial;
    Engine::Ref<Engine::Texture2D> _maskTexture;
    Engine::Vector2 _maskMinMaxValue{0, 2};
    float _maskSpread = 0.25f;
    float _effectDuration = 1;
    Engine::Tween::Ease _showEaseType = Engine::Tween::Ease::InSine;
    Engine::Tween::Ease _hideEaseType = Engine::Tween::Ease::InOutSine;
    std::string _maskValueProperty = "_MaskValue";
    std::string _maskSpreadProperty = "_MaskSpread";
    std::string _maskTexProperty = "_MaskTex";
    std::string _transitionColorProperty = "_TransitionColor";
};

}  // namespace Curova::Transitions
