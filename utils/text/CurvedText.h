#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IMeshModifier.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {
class Text;
}

namespace Utils::TextFix {

// Bends the UI text beside it along `_vertexCurve` (an arch by default): each visible character
// rises by curve(x) x `_curveScale` x the character count, x running 0..1 across the text, and
// turns to follow the curve. Curving starts with StartCurveCoroutine (the text is then bent
// whenever it is built, an empty text as soon as it gets characters) and ends with
// StopCurveCoroutine; a text without width stays flat.
class CurvedText : public Engine::Behaviour, public Engine::UI::IMeshModifier {
public:
    static void Reflect(Engine::TypeBuilder<CurvedText>& t);

    CurvedText();

    void StartCurveCoroutine();
    void StopCurveCoroutine();

    void ModifyMesh(Engine::Geometry& geometry) override;
    void OnEnable() override { Rebuild(); }
    void OnDisable() override { Rebuild(); }

private:
    void Rebuild();

    Engine::Ref<Engine::UI::Text> _textComponent;
    Engine::Animation::AnimationCurve _vertexCurve;
    float _curveScale = 1;
    bool _curving = false;
};

}  // namespace Utils::TextFix
