/*
 * Declares a data asset that answers IColorData's GetValue from one stored field, so a caller such
 * as ColorsChanger need not know how the colour is chosen.
 */
#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Color.h"
#include "gameplay/rendering/IColorData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::ColorChangers::Datas {

// Always the same colour.
class ColorData : public Engine::DataAsset, public IColorData {
public:
    static void Reflect(Engine::TypeBuilder<ColorData>& t);

    Engine::Color GetValue() override { return _color; }

private:
    Engine::Color _color = Engine::Color::white;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers::Datas
