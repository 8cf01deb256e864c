/*
 * Finds sound groups by id in the flattened group list and rebuilds that list from the group sets.
 * Look-ups never read the sets, so a change to a set shows only after UpdateGroups.
 */
#include "gameplay/audio/SoundLibrary.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule {

void SoundLibrary::Reflect(Engine::TypeBuilder<SoundLibrary>& t) {
    t.Field("_audioMixer", &SoundLibrary::_audioMixer)
        .Field("_localizations", &SoundLibrary::_localizations)
        .Field("_groupSets", &SoundLibrary::_groupSets)
        .Field("_groups", &SoundLibrary::_groups);
}

const PlayList::SoundGroup* SoundLibrary::GetSoundGroup(const std::string& groupId) const {
    for (const Engine::Ref<PlayList::SoundGroup>& group : _groups) {
        // Null entries are skipped, and the first match hides later groups with the same id.
        if (group && group->GetGroupId() == groupId) return group.Get();
    }
    return nullptr;
}

void SoundLibrary::UpdateGroups() {
    // Collected in a local list, so that a return halfway leaves the current one untouched.
    std::vector<Engine::Ref<PlayList::SoundGroup>> groups;
    for (const Engine::Ref<PlayList::GroupSet>& set : _groupSets) {
        bool complete = static_cast<bool>(set);
        if (complete) {
            // A set without groups counts as complete and adds nothing.
            for (const Engine::Ref<PlayList::SoundGroup>& group : set->Groups()) complete = complete && group;
        }
        if (!complete) {
            Engine::Log::Warning("Group or Group set is null. Library not updated, fix it.", this);
            return;
        }
        groups.insert(groups.end(), set->Groups().begin(), set->Groups().end());
    }
    _groups = std::move(groups);
}

}  // namespace CoreFramework::AudioModule
