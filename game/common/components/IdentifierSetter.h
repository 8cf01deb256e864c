#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Common {

// SetIdentifier gives an object's object identifier this setter's selected identifiers.
class IdentifierSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<IdentifierSetter>& t);

    void SetIdentifier(Engine::GameObject* target);

private:
    TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData _identifiersData;
};

}  // namespace Curova::Common
