#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Object.h"
#include "engine/data/JsonFwd.h"

namespace Engine::Audio {

// A tree of mixer groups under one top group, loaded from `*.mixer.json`
// ({"name": "Master", "volume": 1, "children": [{"name": "SFX", "children": [...]}]}).
class AudioMixer : public Object {
public:
    // The mixer has a top group of that name.
    explicit AudioMixer(std::string topGroupName = "Master");

    // Loads the file; throws ContentError naming every problem.
    static std::unique_ptr<AudioMixer> Load(const std::string& path, const std::filesystem::path& file);
    static std::unique_ptr<AudioMixer> Read(const Json& document, const std::string& path);

    AudioMixerGroup& master() const { return *_master; }

    // The groups whose path ends with the whole segments of `subPath`, in tree order: "SFX" finds
    // "Master/SFX", "SFX/Voice" finds "Master/SFX/Voice", "Master" finds the top group. Names
    // compare exactly; an empty path finds nothing. Valid while the mixer lives.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

private:
    std::unique_ptr<AudioMixerGroup> _master;
};

}  // namespace Engine::Audio
