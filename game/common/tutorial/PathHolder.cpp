/*
 * Keeps an index into a list of authored paths and turns the path it selects into a list of
 * positions. Choosing and publishing are separate steps: the index setters update only
 * _currentSequence, and SetPositionsCollection reads it, so a path must have been chosen before
 * positions can go out. TrySetPositionsCollection does both for the current index.
 */
#include "game/common/tutorial/PathHolder.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "game/common/filters/IndexFilter.h"
#include "game/common/tutorial/PositionsSequence.h"
#include "game/common/tutorial/SceneObjectHintPointDispatcher.h"

namespace Curova::Tutorial::Hint {

void PathHolder::Reflect(Engine::TypeBuilder<PathHolder>& t) {
    t.Field("_curvesIndexFilter", &PathHolder::_curvesIndexFilter)
        .Field("_sequences", &PathHolder::_sequences)
        .Field("_generated", &PathHolder::_generated)
        .Field("_hintPointDispatcher", &PathHolder::_hintPointDispatcher)
        .Method("SetCurveSequence", &PathHolder::SetCurveSequence)
        .Method("NextCurveSequence", &PathHolder::NextCurveSequence)
        .Method("TrySetPositionsCollection", &PathHolder::TrySetPositionsCollection)
        .Method("SetPositionsCollection", &PathHolder::SetPositionsCollection);
}

void PathHolder::Start() {
    if (!_hintPointDispatcher)
        _hintPointDispatcher = Engine::FindFirstObjectOfType<SceneObjectHintPointDispatcher>();
}

void PathHolder::SetCurveSequence(int index) {
    _curveIndex = index;
    ChooseSequence();
}

void PathHolder::NextCurveSequence() {
    // The index moves on even when the choice is then refused: with three paths, a call at index 2
    // leaves _curveIndex at 3 while the path chosen before stays current.
    ++_curveIndex;
    ChooseSequence();
}

void PathHolder::TrySetPositionsCollection() {
    // A refused choice does not stop the publishing: the path chosen earlier, if there is one,
    // goes out again.
    ChooseSequence();
    SetPositionsCollection();
}

void PathHolder::ChooseSequence() {
    const Filters::IndexFilter* filter = _curvesIndexFilter.Get();
    if (filter == nullptr || !filter->IsPermitted(_curveIndex)) return;
    if (_curveIndex >= static_cast<int>(_sequences.size())) {
        Engine::Log::Warning(
            "[PathHolder] No path " + std::to_string(_curveIndex) + " among the authored paths", this);
        return;
    }
    _currentSequence = _sequences[static_cast<std::size_t>(_curveIndex)];
}

void PathHolder::SetPositionsCollection() {
    const PositionsSequence* sequence = _currentSequence.Get();
    if (sequence == nullptr) {
        Engine::Log::Warning("[PathHolder] No path chosen", this);
        return;
    }
    SceneObjectHintPointDispatcher* dispatcher = _hintPointDispatcher.Get();
    const auto& points = sequence->Sequence();
    std::vector<Engine::Vector3> path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Engine::Transform* point = points[i].Get();
        // Tested before the last-point rule, so a destroyed final point is left out and the point
        // before it does not inherit the exemption.
        if (point == nullptr) continue;
        const bool last = i + 1 == points.size();
        // With A active and B and C inactive, the path is A, C.
        if (!last && !point->gameObject().activeInHierarchy()) continue;
        path.push_back(point->position());
        if (dispatcher != nullptr) dispatcher->AddEndPoint(&point->gameObject());
    }
    // Raised after the dispatcher calls, without needing a dispatcher, and also when no point
    // survived and the path is empty.
    _generated.Invoke(path);
}

}  // namespace Curova::Tutorial::Hint
