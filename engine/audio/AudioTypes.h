#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::Audio {

// Registers AudioSource and the loaders of clips (`.wav`, `.ogg`) and mixers (`.mixer.json`), so
// Ref<AudioClip> and Ref<AudioMixer> fields name a file.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace Engine::Audio
