#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Tutorial::Hint {

// Hands a path to every active PositionsSequenceMover through HintPositionsSet; wired to a path
// holder's _generated event.
class PositionsDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<PositionsDispatcher>& t);

    void Dispatch(std::vector<Engine::Vector3> positions);
};

}  // namespace Curova::Tutorial::Hint
