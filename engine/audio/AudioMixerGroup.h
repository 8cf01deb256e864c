#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine::Audio {

class AudioMixer;

// A group of a mixer: sources routed to it sound at their own volume times the volumes of the
// group and of every group above it. Owned by its mixer.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(AudioMixer& mixer, AudioMixerGroup* parent, std::string name);

    AudioMixer& audioMixer() const { return _mixer; }
    AudioMixerGroup* parent() const { return _parent; }
    const std::vector<std::unique_ptr<AudioMixerGroup>>& children() const { return _children; }
    // Names from the top group down, joined by '/': "Master/SFX/Voice".
    std::string path() const;

    // Linear, 0 to 1.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    // This group's volume times those of the groups above it.
    float effectiveVolume() const;

    AudioMixerGroup& AddChild(std::string name);

private:
    AudioMixer& _mixer;
    AudioMixerGroup* _parent;
    std::vector<std::unique_ptr<AudioMixerGroup>> _children;
    float _volume = 1.f;
};

}  // namespace Engine::Audio
