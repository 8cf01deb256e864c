#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "gameplay/audio/SerializedSoundIdentifier.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Signals {

// Lets scene wiring send the stop signals of SoundPlayersChannel for its configured sound and track.
class StopSoundSignalDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<StopSoundSignalDispatcher>& t);

    // Stops the players whose latest sound is of this sound's group.
    void StopGroup();
    void StopSound();
    // Stops the players of this track.
    void StopTrack();

private:
    Sounds::SerializedSoundIdentifier _soundIdentifier;
    std::string _track;
};

}  // namespace CoreFramework::AudioModule::Signals
