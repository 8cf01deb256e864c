#pragma once

#include <memory>

namespace Engine::Playthroughs {
struct PlaythroughGiven;
}

namespace Curova::App {

class ProbeResponder;

// Sets up what a playthrough's run is given, in the current world before its first scene loads,
// and keeps it for the run: the stored preferences (saved at once), the random generator's seed,
// and for a run given a connection a responder on loopback that the connectivity probe is pointed
// at (the content's probe address never resolves, so a run is otherwise offline).
class PlaythroughStart {
public:
    // Throws std::runtime_error when the responder cannot be started.
    explicit PlaythroughStart(const Engine::Playthroughs::PlaythroughGiven& given);
    ~PlaythroughStart();
    PlaythroughStart(const PlaythroughStart&) = delete;
    PlaythroughStart& operator=(const PlaythroughStart&) = delete;

private:
    std::unique_ptr<ProbeResponder> _probe;
};

}  // namespace Curova::App
