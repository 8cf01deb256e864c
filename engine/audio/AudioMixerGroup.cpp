/*
 * Links groups into a tree in which path and effective volume are worked out on each call by
 * walking up the parents, so a change higher up shows at once.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/math/Mathf.h"

namespace Engine::Audio {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, AudioMixerGroup* parent, std::string name)
    : _mixer(mixer), _parent(parent) {
    SetName(std::move(name));
}

std::string AudioMixerGroup::path() const { return _parent != nullptr ? _parent->path() + "/" + name() : name(); }

void AudioMixerGroup::SetVolume(float volume) { _volume = Mathf::Clamp01(volume); }

// With volumes 0.5, 0.5 and 0.8 from the top down, the lowest group gets 0.2.
float AudioMixerGroup::effectiveVolume() const {
    float volume = _volume;
    for (const AudioMixerGroup* group = _parent; group != nullptr; group = group->_parent) volume *= group->_volume;
    return volume;
}

AudioMixerGroup& AudioMixerGroup::AddChild(std::string name) {
    // Held by pointer, so references to earlier children stay valid as the list grows.
    _children.push_back(std::make_unique<AudioMixerGroup>(_mixer, this, std::move(name)));
    return *_children.back();
}

}  // namespace Engine::Audio
