/*
 * Binds the colour list to its data field and draws an entry from it by random index.
 */
#include "gameplay/rendering/RandomizerColorData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::ColorChangers::Datas {

void RandomizerColorData::Reflect(Engine::TypeBuilder<RandomizerColorData>& t) {
    t.Field("_colors", &RandomizerColorData::_colors);
}

Engine::Color RandomizerColorData::GetValue() {
    // Has to come before the draw: an empty list has no valid index to pick.
    if (_colors.empty()) {
        Engine::Log::Error("[RandomizerColorData] No colours to choose from", this);
        return Engine::Color::white;
    }
    return _colors[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_colors.size())))];
}

}  // namespace CoreFramework::RenderingModule::ColorChangers::Datas
