#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/transform/SequencedMover.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::CabinetFox {

// Shows the fever's level by movement: level k starts the k-th mover.
// A level outside 1 to the number of them logs and changes nothing.
class TemperatureTransformChanger : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TemperatureTransformChanger>& t);

    void SetLevel(int level);

private:
    std::vector<Engine::Ref<CoreFramework::TransformModule::PositionDisplacement::SequencedMover>> _movers;
};

}  // namespace Curova::CabinetFox
