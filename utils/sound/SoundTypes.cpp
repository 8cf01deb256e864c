/*
 * Ties each class to the name content gives in a component's "type"; changing one here breaks
 * content that uses it.
 */
#include "utils/sound/SoundTypes.h"

#include "engine/data/TypeRegistry.h"
#include "utils/sound/MusicPlayer.h"
#include "utils/sound/SoundsPlayer.h"

namespace Utils::Sounds {

void RegisterSoundTypes(Engine::TypeRegistry& registry) {
    registry.Register<MusicPlayer>("Utils.Sounds.MusicPlayer");
    registry.Register<SoundsPlayer>("Utils.Sounds.SoundsPlayer");
}

}  // namespace Utils::Sounds
