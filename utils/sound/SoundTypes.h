#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Utils::Sounds {

// Registers MusicPlayer and SoundsPlayer for content.
void RegisterSoundTypes(Engine::TypeRegistry& registry);

}  // namespace Utils::Sounds
