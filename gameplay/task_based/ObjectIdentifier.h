#pragma once

#include <span>

#include "engine/core/Behaviour.h"
#include "gameplay/task_based/IObjectIdentifier.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule {

// Names what kind of thing its scene object is: its identifiers are the authored record's
// selected identifiers.
class ObjectIdentifier : public Engine::Behaviour, public IObjectIdentifier {
public:
    static void Reflect(Engine::TypeBuilder<ObjectIdentifier>& t);

    std::span<const int> Identifiers() const override { return _identifiersData.SelectedIdentifiers(); }
    Data::IdentifiersData& IdentifiersData() { return _identifiersData; }

private:
    Data::IdentifiersData _identifiersData;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
