#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace Utils::RectSaver {

// Records the layout of every active UI rectangle of the loaded scenes and puts it back later
// (around a change of screen orientation). The tasks keep what they need: they may outlive the
// saver. Main thread; they continue in the update phase.
class RectsPositionSaver {
public:
    RectsPositionSaver();
    ~RectsPositionSaver();

    // Records the rectangles now, then completes two frames later.
    Engine::Async::Task<> SaveProperties();
    // Two frames later, gives every recorded rectangle still alive its recorded layout and lays
    // the canvases out; completes at once when nothing was recorded. A failure faults the task.
    Engine::Async::Task<> RevertRects();

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Utils::RectSaver
