/*
 * Fades a colour target through a tween that reads the target's current colour and writes each
 * step back through the same reference. Reads of the colour go straight to the target, so during a
 * fade they give the target's colour at that moment, not the requested one.
 */
#include "gameplay/rendering/SmoothColorChanger.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace CoreFramework::RenderingModule::ColorChangers {

void SmoothColorChanger::Reflect(Engine::TypeBuilder<SmoothColorChanger>& t) {
    t.Field("_colorSetter", &SmoothColorChanger::_colorSetter)
        .Field("_duration", &SmoothColorChanger::_duration)
        .Method("SetColor", &SmoothColorChanger::SetColor)
        .Method("ResetToDefault", &SmoothColorChanger::ResetToDefault);
}

Engine::Color SmoothColorChanger::GetColor() {
    IColorizer* target = _colorSetter.Get();
    if (target == nullptr) {
        Engine::Log::Error("[SmoothColorChanger] No colour setter", this);
        return Engine::Color::clear;
    }
    return target->GetColor();
}

// The tween belongs to this component, so its functions never outlive it.
void SmoothColorChanger::SetColor(Engine::Color color) {
    // Runs before the target check, so even a call that fails stops the running change.
    _colorChangeTween.Kill();
    if (!_colorSetter) {
        Engine::Log::Error("[SmoothColorChanger] No colour setter", this);
        return;
    }
    // Both functions look the target up again on each call: if it goes away mid-fade, reads give
    // clear and writes are skipped.
    _colorChangeTween =
        Engine::Tween::To([this] { return _colorSetter ? _colorSetter->GetColor() : Engine::Color::clear; },
                          [this](Engine::Color value) {
                              if (IColorizer* target = _colorSetter.Get()) target->SetColor(value);
                          },
                          color, _duration)
            .SetTarget(*this);
}

}  // namespace CoreFramework::RenderingModule::ColorChangers
