/*
 * Binds the set's name and its list of sound groups as reflected fields.
 */
#include "gameplay/audio/GroupSet.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::PlayList {

void GroupSet::Reflect(Engine::TypeBuilder<GroupSet>& t) {
    t.Field("_setName", &GroupSet::_setName).Field("_groups", &GroupSet::_groups);
}

}  // namespace CoreFramework::AudioModule::PlayList
