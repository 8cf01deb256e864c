/*
 * Answers look-ups by sound key, with or without a country code, and by track name, all from one
 * library reference set in content. Callers must handle two kinds of failure: exceptions for
 * missing groups or setup, and null for a missing sound.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/audio/ISoundDataProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace CoreFramework::AudioModule {
class SoundLibrary;
namespace PlayList {
class SoundGroup;
}
}  // namespace CoreFramework::AudioModule

namespace CoreFramework::AudioModule::Providers {

// Looks keys and tracks up in the scene's sound library.
class SoundDataProvider : public Engine::Behaviour, public Interfaces::ISoundDataProvider {
public:
    static void Reflect(Engine::TypeBuilder<SoundDataProvider>& t);

    const Interfaces::ISoundData* Get(const Interfaces::ISoundIdentifier& identifier) override;
    const Interfaces::ISoundData* Get(const Interfaces::ISoundIdentifier& identifier,
                                      const std::string& countryCode) override;
    Engine::Audio::AudioMixerGroup& GetAudioMixerGroup(const std::string& track) override;

private:
    // Throws std::out_of_range instead of returning null, so both look-ups can chain on the
    // result.
    const PlayList::SoundGroup& RequireGroup(const std::string& groupId) const;
    const SoundLibrary& RequireLibrary() const;

    // Checked on each look-up through RequireLibrary, not once at load.
    Engine::Ref<SoundLibrary> _library;
};

}  // namespace CoreFramework::AudioModule::Providers
