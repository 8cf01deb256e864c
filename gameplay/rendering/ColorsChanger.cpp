/*
 * Paints a list of colorizers with one colour and can put their own colours back. Awake records
 * the colours index for index with _colorizers, and ResetToDefault writes that record back, so
 * Awake has to run before a reset can do anything.
 */
#include "gameplay/rendering/ColorsChanger.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::ColorChangers {

void ColorsChanger::Reflect(Engine::TypeBuilder<ColorsChanger>& t) {
    t.Field("_colorizers", &ColorsChanger::_colorizers)
        .Field("_colorData", &ColorsChanger::_colorData)
        .Method("ChangeColor", &ColorsChanger::ChangeColor)
        .Method("ResetToDefault", &ColorsChanger::ResetToDefault);
}

void ColorsChanger::Awake() {
    _initialColors.clear();
    for (const auto& colorizer : _colorizers) {
        // An empty entry still gets a placeholder, so index i means the same colorizer in both
        // lists.
        _initialColors.push_back(colorizer ? colorizer->GetColor() : Engine::Color::clear);
    }
}

void ColorsChanger::ChangeColor() {
    IColorData* data = _colorData.Get();
    if (data == nullptr) {
        Engine::Log::Error("[ColorsChanger] No colour data", this);
        return;
    }
    const Engine::Color color = data->GetValue();
    for (const auto& colorizer : _colorizers) {
        if (colorizer) colorizer->SetColor(color);
    }
}

void ColorsChanger::ResetToDefault() {
    // Stops at the shorter list: with 3 colorizers and nothing recorded yet, it writes nothing.
    for (std::size_t i = 0; i < _colorizers.size() && i < _initialColors.size(); ++i) {
        if (_colorizers[i]) _colorizers[i]->SetColor(_initialColors[i]);
    }
}

}  // namespace CoreFramework::RenderingModule::ColorChangers
