#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/audio/IAudioSourceFactory.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Factories {

// Makes audio sources under its own object.
class AudioSourceFactory : public Engine::Behaviour, public IAudioSourceFactory {
public:
    static void Reflect(Engine::TypeBuilder<AudioSourceFactory>& t);

    // Parents `object` to this factory, names it "AudioSource from Factory" and adds the source.
    Engine::Audio::AudioSource& Create(Engine::GameObject& object) override;
};

}  // namespace CoreFramework::AudioModule::Factories
