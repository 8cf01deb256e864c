/*
 * Moves a material colour property towards a requested colour over time. Awake records the
 * starting colour, SetColor replaces the running tween with a new one, and ResetToDefault writes
 * the recorded colour directly. Both of the latter share _colorChangeTween, so at most one change
 * they started drives the property.
 */
#include "gameplay/rendering/MaterialColorSmoothChanger.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace CoreFramework::RenderingModule::ColorChangers {

void MaterialColorSmoothChanger::Reflect(Engine::TypeBuilder<MaterialColorSmoothChanger>& t) {
    t.Field("_material", &MaterialColorSmoothChanger::_material)
        .Field("_durationData", &MaterialColorSmoothChanger::_durationData)
        .Field("_propertyName", &MaterialColorSmoothChanger::_propertyName)
        .Method("SetColor", &MaterialColorSmoothChanger::SetColor)
        .Method("ResetToDefault", &MaterialColorSmoothChanger::ResetToDefault);
}

void MaterialColorSmoothChanger::Awake() {
    // Reads _material directly instead of through Target, so waking without a material logs
    // nothing.
    if (Engine::Material* material = _material.Get()) _initialColor = material->GetColor(_propertyName);
}

Engine::Color MaterialColorSmoothChanger::GetColor() {
    Engine::Material* material = Target();
    return material != nullptr ? material->GetColor(_propertyName) : Engine::Color::clear;
}

// The tween belongs to this component, so its functions never outlive it.
void MaterialColorSmoothChanger::SetColor(Engine::Color color) {
    // Comes before the checks, so a call that then fails for want of a material or duration has
    // still stopped the earlier change.
    _colorChangeTween.Kill();
    if (Target() == nullptr) return;
    const Datas::DurationData* duration = _durationData.Get();
    if (duration == nullptr) {
        Engine::Log::Error("[MaterialColorSmoothChanger] No duration data", this);
        return;
    }
    // The getter hands the tween the colour now in the property, not _initialColor.
    _colorChangeTween = Engine::Tween::To([this] { return GetColor(); },
                                          [this](Engine::Color value) {
                                              // Looks the material up on each step without Target,
                                              // so losing it during the tween does not log an
                                              // error for each write.
                                              if (Engine::Material* material = _material.Get())
                                                  material->SetColor(_propertyName, value);
                                          },
                                          color, duration->Duration())
                            .SetTarget(*this);
}

void MaterialColorSmoothChanger::ResetToDefault() {
    // Has to precede the write, or a running tween would overwrite the restored colour on its next
    // step.
    _colorChangeTween.Kill();
    if (Engine::Material* material = Target()) material->SetColor(_propertyName, _initialColor);
}

Engine::Material* MaterialColorSmoothChanger::Target() {
    Engine::Material* material = _material.Get();
    if (material == nullptr) Engine::Log::Error("[MaterialColorSmoothChanger] No material", this);
    return material;
}

}  // namespace CoreFramework::RenderingModule::ColorChangers
