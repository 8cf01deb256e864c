#pragma once

#include <string>

namespace Engine::Audio {
class AudioSource;
}

namespace CoreFramework::AudioModule::Interfaces {

class IAudioSourceProvider {
public:
    virtual ~IAudioSourceProvider() = default;
    // A new source routed to the track's mixer group; valid for the current call (hold a Ref).
    virtual Engine::Audio::AudioSource* Get(const std::string& track) = 0;
    // A source of the track that is not playing, else a new one.
    virtual Engine::Audio::AudioSource* GetCached(const std::string& track) = 0;
    // Destroys every source made that still exists.
    virtual void Dispose() = 0;
};

}  // namespace CoreFramework::AudioModule::Interfaces
