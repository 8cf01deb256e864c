#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/components/Vector3CollectionEvent.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Filters {
class IndexFilter;
}

namespace Curova::Tutorial {
class SceneObjectHintPointDispatcher;
}

namespace Curova::Tutorial::Hint {

class PositionsSequence;

// Turns one of its authored paths into hint positions: the chosen path's active points (and
// always its last) become the path raised on _generated, each also added to the hint point
// dispatcher as an end point under its own object identifier.
class PathHolder : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<PathHolder>& t);

    // Takes the scene's first SceneObjectHintPointDispatcher when none is set.
    void Start() override;

    // Each chooses the path at the new index, which the index filter must permit; otherwise the
    // current path stays.
    void SetCurveSequence(int index);
    void NextCurveSequence();
    void TrySetPositionsCollection();
    // Without a current path it logs a warning and raises nothing.
    void SetPositionsCollection();

    int CurveIndex() const { return _curveIndex; }

private:
    void ChooseSequence();

    Engine::Ref<Filters::IndexFilter> _curvesIndexFilter;
    std::vector<Engine::Ref<PositionsSequence>> _sequences;
    Common::Vector3CollectionEvent _generated;
    Engine::Ref<SceneObjectHintPointDispatcher> _hintPointDispatcher;
    Engine::Ref<PositionsSequence> _currentSequence;
    int _curveIndex = 0;
};

}  // namespace Curova::Tutorial::Hint
