#pragma once

#include "engine/async/IDisposable.h"
#include "framework/behaviours/IValueGetter.h"
#include "gameplay/puzzle/PuzzleItem.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {

// Builds the cells of a puzzle item; GetValue gives them, Dispose removes them.
template <class T>
class IPuzzleCellGenerator : public CoreFramework::CommonBehaviourModule::ValueSetters::IValueGetter<T>,
                             public Engine::Async::IDisposable {
public:
    virtual void StartInitial(const Data::PuzzleItem& item) = 0;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
