/*
 * Binds the audio classes to what content refers to: the source by the type name written in object
 * files, clips and mixers by their typeid, each with a loader that wraps the result of Load in an
 * owning Object pointer.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"

namespace Engine::Audio {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Register<AudioSource>("Engine.Audio.AudioSource");
    Assets::RegisterLoader(typeid(AudioClip), [](const std::string& path, const std::filesystem::path& file) {
        return std::unique_ptr<Object>(AudioClip::Load(path, file));
    });
    Assets::RegisterLoader(typeid(AudioMixer), [](const std::string& path, const std::filesystem::path& file) {
        return std::unique_ptr<Object>(AudioMixer::Load(path, file));
    });
}

}  // namespace Engine::Audio
