#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/math/Color.h"
#include "gameplay/rendering/IColorData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::ColorChangers::Datas {

// One of _colors, drawn uniformly with the engine's random generator on each call. At least one
// colour must be configured: with none it logs an error and gives white (no tint).
class RandomizerColorData : public Engine::DataAsset, public IColorData {
public:
    static void Reflect(Engine::TypeBuilder<RandomizerColorData>& t);

    Engine::Color GetValue() override;

private:
    std::vector<Engine::Color> _colors;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers::Datas
