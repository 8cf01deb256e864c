#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "gameplay/transform/GridData.h"
#include "gameplay/transform/ITransformPositionConfigurable.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TransformModule::PositionDisplacement::TransformPositionConfigurators {

// Puts the objects it is handed at the cells of a _gridData grid in turn (as local positions, for
// children of this object), row by row, starting over after the last cell. Setup lays the cells
// out and moves this object so that the grid is centred on the world origin; ShuffleListPositions
// shuffles the cells; Dispose empties them (Setup must run again). Before Setup, or with an empty
// grid, it configures nothing and logs a warning.
class ConfigureGridPositions : public Engine::Behaviour,
                               public CoreFramework::TransformModule::PositionDisplacement::
                                   TransformPositionConfigurators::ITransformPositionConfigurable {
public:
    static void Reflect(Engine::TypeBuilder<ConfigureGridPositions>& t);

    void Setup();
    void ConfigurePosition(Engine::GameObject* item) override;
    void ShuffleListPositions();
    void Dispose() override;

private:
    Engine::Ref<CoreFramework::TransformModule::PositionDisplacement::Datas::GridData> _gridData;
    std::vector<Engine::Vector2> _listCell;
    int _currentIndex = 0;
};

}  // namespace TransformModule::PositionDisplacement::TransformPositionConfigurators
