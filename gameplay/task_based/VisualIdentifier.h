#pragma once

#include <span>
#include <utility>
#include <vector>

#include "gameplay/task_based/IObjectIdentifier.h"

namespace TaskBasedGameplayFramework::CoreModule {

// The identifiers of an object a visualization provider spawned, made when the player acts on it.
// Id is the provider's key of that object.
class VisualIdentifier final : public IObjectIdentifier {
public:
    VisualIdentifier(int id, std::vector<int> identifiers) : _id(id), _identifiers(std::move(identifiers)) {}

    int Id() const { return _id; }
    std::span<const int> Identifiers() const override { return _identifiers; }

private:
    int _id;
    std::vector<int> _identifiers;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
