#pragma once

#include <cstddef>

#include "gameplay/task_based/IObjectIdentifier.h"

namespace TaskBasedGameplayFramework::CoreModule::Comparers {

// Equality and hash of identifiers used as table keys, so that both roles of an unordered map
// take it: std::unordered_map<const IObjectIdentifier*, V, ObjectIdentifierComparer,
// ObjectIdentifierComparer>. Equality is "shares a value" while the hash folds the values in
// order, so a lookup finds an entry in practice only for the same sequence of identifiers.
class ObjectIdentifierComparer {
public:
    // True for the same object (also when it has no identifiers); otherwise false when either is
    // null; otherwise whether the two share a value.
    bool Equals(const IObjectIdentifier* x, const IObjectIdentifier* y) const;
    // Whether `x` is not null and has `singleIdentifier` among its identifiers.
    bool Equals(const IObjectIdentifier* x, int singleIdentifier) const;
    // 17, then hash * 32 + v for each identifier v in order, wrapping as unsigned 32-bit
    // arithmetic. 0 for null.
    int GetHashCode(const IObjectIdentifier* obj) const;

    bool operator()(const IObjectIdentifier* x, const IObjectIdentifier* y) const { return Equals(x, y); }
    std::size_t operator()(const IObjectIdentifier* obj) const {
        return static_cast<unsigned>(GetHashCode(obj));
    }
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Comparers
