/*
 * Keeps the list of sources that may have voices and moves them on once a frame from a hook in the
 * Input phase. A source enters through Track when it starts a voice and leaves when its Advance
 * returns false or the object is gone.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"

namespace Engine::Audio {

AudioSystem::AudioSystem(World& world)
    : _world(world),
      _backend(std::make_unique<NullAudioBackend>()),
      _hook(world.loop().Hook(FramePhase::Input, [this] { Advance(); }, 100)) {}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    if (backend == nullptr) backend = std::make_unique<NullAudioBackend>();
    for (const Ref<AudioSource>& source : _sources) {
        if (AudioSource* s = source.Get()) s->MoveVoices(*_backend, *backend);
    }
    // Comes last: the voices are stopped on the old backend above, and this assignment destroys
    // it.
    _backend = std::move(backend);
}

void AudioSystem::Track(AudioSource& source) {
    if (std::find(_sources.begin(), _sources.end(), Ref<AudioSource>(source)) == _sources.end()) _sources.emplace_back(source);
}

void AudioSystem::Advance() {
    const double seconds = _world.loop().time().unscaledDeltaTime;
    // The loop walks a copy, since erasing from `_sources` would invalidate a walk over it.
    _snapshot.assign(_sources.begin(), _sources.end());
    for (const Ref<AudioSource>& source : _snapshot) {
        AudioSource* s = source.Get();
        if (s == nullptr || !s->Advance(seconds)) {
            std::erase_if(_sources, [&](const Ref<AudioSource>& r) { return r == source; });
        }
    }
    _snapshot.clear();
}

}  // namespace Engine::Audio
