#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule {
namespace Interfaces {
class IAudioSourceProvider;
class IAudioClipProviderAsync;
class ISoundDataProvider;
}  // namespace Interfaces
namespace Providers {
class AudioSourceProvider;
class AudioClipProviderAsync;
class SoundDataProvider;
}  // namespace Providers
}  // namespace CoreFramework::AudioModule

namespace CoreFramework::AudioModule::Dependencies {

// The audio services of the running scene, found by the providers, players and preloader through
// Instance(). It wakes before every other component of its scene, so they find it when they wake.
class DependencyContainer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<DependencyContainer>& t);

    // Wakes before every provider, player and preloader of its scene.
    static constexpr int kExecutionOrder = -10000;

    DependencyContainer();

    // The container created last, or null once it has been destroyed.
    static DependencyContainer* Instance() { return s_instance.Get(); }

    Interfaces::IAudioSourceProvider* SourceProvider() const;
    Interfaces::IAudioClipProviderAsync* ClipProvider() const;
    Interfaces::ISoundDataProvider* DataProvider() const;

    void Awake() override;

private:
    static inline Engine::Ref<DependencyContainer> s_instance;

    Engine::Ref<Providers::AudioSourceProvider> _sourceProvider;
    Engine::Ref<Providers::AudioClipProviderAsync> _clipProvider;
    Engine::Ref<Providers::SoundDataProvider> _soundDataProvider;
};

}  // namespace CoreFramework::AudioModule::Dependencies
