#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "gameplay/audio/SoundGroup.h"

namespace CoreFramework::AudioModule::PlayList {

// A named set of sound groups, as authored; the library flattens the sets into one list.
class GroupSet : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<GroupSet>& t);

    const std::string& GetSetName() const { return _setName; }
    const std::vector<Engine::Ref<SoundGroup>>& Groups() const { return _groups; }

private:
    std::string _setName;
    std::vector<Engine::Ref<SoundGroup>> _groups;
};

}  // namespace CoreFramework::AudioModule::PlayList
