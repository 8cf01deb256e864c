/*
 * Decides whether two objects share an identifier and hashes an object's identifier sequence,
 * treating null as a valid argument throughout.
 */
#include "gameplay/task_based/ObjectIdentifierComparer.h"

#include <algorithm>
#include <cstdint>

namespace TaskBasedGameplayFramework::CoreModule::Comparers {

bool ObjectIdentifierComparer::Equals(const IObjectIdentifier* x, const IObjectIdentifier* y) const {
    if (x == y) return true;
    if (x == nullptr || y == nullptr) return false;
    const auto identifiers = x->Identifiers();
    return std::ranges::find_first_of(identifiers, y->Identifiers()) != identifiers.end();
}

bool ObjectIdentifierComparer::Equals(const IObjectIdentifier* x, int singleIdentifier) const {
    // Both calls must view the same storage, since the found position is compared with the end of
    // the second span.
    return x != nullptr && std::ranges::find(x->Identifiers(), singleIdentifier) != x->Identifiers().end();
}

int ObjectIdentifierComparer::GetHashCode(const IObjectIdentifier* obj) const {
    if (obj == nullptr) return 0;
    // Unsigned arithmetic makes overflow well defined. For {1, 2}: 17 * 32 + 1 = 545, then 545 *
    // 32 + 2 = 17442.
    std::uint32_t hash = 17;
    for (const int value : obj->Identifiers()) hash = hash * 32u + static_cast<std::uint32_t>(value);
    return static_cast<int>(hash);
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Comparers
