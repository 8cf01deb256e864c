/*
 * Declares what sound players share: an awaitable play, a pause and a stop.
 */
#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "gameplay/audio/ISoundIdentifier.h"

namespace CoreFramework::AudioModule::Players {

class ISoundPlayerBehaviour {
public:
    virtual ~ISoundPlayerBehaviour() = default;
    // Both arguments come by value, so a coroutine keeps its own copies while suspended.
    virtual Engine::Async::Task<> Play(Interfaces::SoundIdentifierRef soundIdentifier,
                                       Engine::Async::CancellationToken token) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
};

}  // namespace CoreFramework::AudioModule::Players
