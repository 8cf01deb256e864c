#pragma once

#include <span>

#include "gameplay/task_based/ITaskPurposeData.h"

namespace TaskBasedGameplayFramework::CoreModule {

// The identifiers that name what kind of thing an object is. Two objects match when their
// identifiers share a value (see IdentifiersData::Compare).
class IObjectIdentifier : public ITaskPurposeData {
public:
    // Valid while the identifier lives and is not changed.
    virtual std::span<const int> Identifiers() const = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
