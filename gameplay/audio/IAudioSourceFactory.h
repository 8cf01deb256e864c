#pragma once

namespace Engine {
class GameObject;
}
namespace Engine::Audio {
class AudioSource;
}

namespace CoreFramework::AudioModule::Factories {

class IAudioSourceFactory {
public:
    virtual ~IAudioSourceFactory() = default;
    // Makes `object` (an empty object supplied by the caller) an audio source and returns it.
    virtual Engine::Audio::AudioSource& Create(Engine::GameObject& object) = 0;
};

}  // namespace CoreFramework::AudioModule::Factories
