/*
 * Turns an object handed in by the caller into an audio source placed under the factory's own
 * transform.
 */
#include "gameplay/audio/AudioSourceFactory.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::Factories {

void AudioSourceFactory::Reflect(Engine::TypeBuilder<AudioSourceFactory>& t) { t.Base<IAudioSourceFactory>(); }

// Changes the given object in place; the returned source is a component of it and goes when it is
// destroyed.
Engine::Audio::AudioSource& AudioSourceFactory::Create(Engine::GameObject& object) {
    object.transform().SetParent(&transform());
    object.SetName("AudioSource from Factory");
    return *object.AddComponent<Engine::Audio::AudioSource>();
}

}  // namespace CoreFramework::AudioModule::Factories
