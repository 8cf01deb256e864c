/*
 * Hands a colour from a data source to a colorizer and can put the first colour back. Awake has to
 * run before ResetToDefault, as it stores the colour to restore.
 */
#include "gameplay/rendering/ColorChanger.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::ColorChangers {

void ColorChanger::Reflect(Engine::TypeBuilder<ColorChanger>& t) {
    t.Field("_colorizer", &ColorChanger::_colorizer)
        .Field("_colorData", &ColorChanger::_colorData)
        .Method("ChangeColor", &ColorChanger::ChangeColor)
        .Method("ResetToDefault", &ColorChanger::ResetToDefault);
}

void ColorChanger::Awake() {
    // A missing colorizer is not reported here; _initialColor then stays as constructed.
    if (IColorizer* colorizer = _colorizer.Get()) _initialColor = colorizer->GetColor();
}

void ColorChanger::ChangeColor() {
    IColorizer* colorizer = _colorizer.Get();
    IColorData* data = _colorData.Get();
    // When both are missing, only the colorizer is named.
    if (colorizer == nullptr || data == nullptr) {
        Engine::Log::Error(
            colorizer == nullptr ? "[ColorChanger] No colorizer" : "[ColorChanger] No colour data", this);
        return;
    }
    // The source is asked on every call, so a randomizing one can give a different colour each
    // time.
    colorizer->SetColor(data->GetValue());
}

void ColorChanger::ResetToDefault() {
    if (IColorizer* colorizer = _colorizer.Get()) {
        colorizer->SetColor(_initialColor);
    } else {
        Engine::Log::Error("[ColorChanger] No colorizer", this);
    }
}

}  // namespace CoreFramework::RenderingModule::ColorChangers
