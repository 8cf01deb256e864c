/*
 * Loads a record of chosen identifiers field by field, matches it against other identifiers and
 * guards changes of its mask. The mask setter takes its limit from the bound catalogue, so the
 * catalogue has to be set first; binding another one later does not recheck the stored mask.
 */
#include "gameplay/task_based/IdentifiersData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {
namespace {

// The largest catalogue whose 2^n still fits a 32-bit int.
constexpr std::size_t kMaxMaskableTypes = 30;

}  // namespace

void IdentifiersData::Reflect(Engine::TypeBuilder<IdentifiersData>& t) {
    t.Field("_objectIdentifierData", &IdentifiersData::_objectIdentifierData)
        .Field("_selectedIdentifiers", &IdentifiersData::_selectedIdentifiers)
        .Field("_selectedIdMask", &IdentifiersData::_selectedIdMask)
        .Field("_selectedObjectTypes", &IdentifiersData::_selectedObjectTypes);
}

bool IdentifiersData::Compare(std::span<const int> identifiers) const {
    return std::ranges::find_first_of(_selectedIdentifiers, identifiers) != _selectedIdentifiers.end();
}

void IdentifiersData::SetSelectedIdMask(int idMask) {
    const std::size_t typeCount = _objectIdentifierData ? _objectIdentifierData->ObjectTypes().size() : 0;
    // The count is tested first so that the shift never exceeds 30 places. Without a catalogue the
    // limit is 1 << 0 = 1, and mask 0 alone is accepted.
    const bool accepted =
        typeCount <= kMaxMaskableTypes && idMask >= 0 && static_cast<long long>(idMask) < (1LL << typeCount);
    if (!accepted) {
        Engine::Log::Warning("[IdentifiersData] " + std::to_string(idMask) +
                             " mask cannot be dynamically set");
        return;
    }
    _selectedIdMask = idMask;
}

const std::string& IdentifiersData::GetSelectedObjectType(int index) const {
    // A negative index becomes a huge unsigned one, so at() throws for it too.
    return _selectedObjectTypes.at(static_cast<std::size_t>(index));
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
