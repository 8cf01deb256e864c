/*
 * Carries the identifiers of several objects as one piece of purpose data, keeping the order in
 * which they were given.
 */
#pragma once

#include <utility>
#include <vector>

#include "gameplay/task_based/ITaskPurposeData.h"
#include "gameplay/task_based/VisualIdentifier.h"

namespace TaskBasedGameplayFramework::CoreModule {

// Several spawned objects acted on together.
class VisualIdentifiersCollection final : public ITaskPurposeData {
public:
    // Takes the list by value and moves it in, so a temporary is not copied.
    explicit VisualIdentifiersCollection(std::vector<VisualIdentifier> objectIdentifiers)
        : _objectIdentifiers(std::move(objectIdentifiers)) {}

    const std::vector<VisualIdentifier>& ObjectIdentifiers() const { return _objectIdentifiers; }

private:
    std::vector<VisualIdentifier> _objectIdentifiers;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
