#pragma once

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "gameplay/audio/ISoundIdentifier.h"

namespace CoreFramework::AudioModule::Interfaces {

class IAudioClipProviderAsync {
public:
    virtual ~IAudioClipProviderAsync() = default;
    // The clip of `soundIdentifier`, loaded once per identifier object and shared; none when the
    // load failed.
    virtual Engine::Async::Task<Engine::Ref<Engine::Audio::AudioClip>> Get(SoundIdentifierRef soundIdentifier) = 0;
    // Releases one cached clip with the sound id of `clip`.
    virtual void Dispose(const ISoundIdentifier& clip) = 0;
};

}  // namespace CoreFramework::AudioModule::Interfaces
