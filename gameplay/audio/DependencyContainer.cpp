/*
 * Gives the audio code one place to fetch its source, clip and sound data providers from. The
 * three references are bound as reflected fields and handed out as interface pointers, and Awake
 * publishes the container as the shared instance.
 */
#include "gameplay/audio/DependencyContainer.h"


#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/audio/AudioClipProviderAsync.h"
#include "gameplay/audio/AudioSourceProvider.h"
#include "gameplay/audio/Detail/PrintedName.h"
#include "gameplay/audio/SoundDataProvider.h"

namespace CoreFramework::AudioModule::Dependencies {

void DependencyContainer::Reflect(Engine::TypeBuilder<DependencyContainer>& t) {
    t.Field("_sourceProvider", &DependencyContainer::_sourceProvider)
        .Field("_clipProvider", &DependencyContainer::_clipProvider)
        .Field("_soundDataProvider", &DependencyContainer::_soundDataProvider);
}

DependencyContainer::DependencyContainer() { SetExecutionOrder(kExecutionOrder); }

// These three return null while the reference is unset or after its provider was destroyed, so
// callers check before use.
Interfaces::IAudioSourceProvider* DependencyContainer::SourceProvider() const { return _sourceProvider.Get(); }
Interfaces::IAudioClipProviderAsync* DependencyContainer::ClipProvider() const { return _clipProvider.Get(); }
Interfaces::ISoundDataProvider* DependencyContainer::DataProvider() const { return _soundDataProvider.Get(); }

void DependencyContainer::Awake() {
    s_instance = this;
    // An unassigned provider prints as "null", which shows missing wiring in the log at startup.
    Engine::Log::Info("[DependencyContainer] Initialized. ClipProvider = " + Detail::PrintedName(_clipProvider.Get()) +
                          ", SourceProvider = " + Detail::PrintedName(_sourceProvider.Get()),
                      this);
}

}  // namespace CoreFramework::AudioModule::Dependencies
