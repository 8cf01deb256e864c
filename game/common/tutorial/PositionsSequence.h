#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Tutorial::Hint {

// The points of one authored hint path, in order.
class PositionsSequence : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<PositionsSequence>& t);

    // Entries read empty once their object is destroyed.
    const std::vector<Engine::Ref<Engine::Transform>>& Sequence() const { return _sequence; }

    // Adds a child "Point (n)", n being the new number of points, at the end of the path.
    void CreatePoint();
    // The path becomes every active transform below this object, in hierarchy order.
    void CacheChildsPositions();

private:
    std::vector<Engine::Ref<Engine::Transform>> _sequence;
};

}  // namespace Curova::Tutorial::Hint
