/*
 * Holds one entry that is either loaded through its reflected fields or built in code around an
 * existing object.
 */
#include "gameplay/puzzle/PuzzleIdentifierObject.h"

#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

void PuzzleIdentifierObject::Reflect(Engine::TypeBuilder<PuzzleIdentifierObject>& t) {
    t.Field("_identifiersData", &PuzzleIdentifierObject::_identifiersData)
        .Field("_puzzleTemplate", &PuzzleIdentifierObject::_puzzleTemplate);
}

PuzzleIdentifierObject::PuzzleIdentifierObject(Engine::GameObject* object, CoreModule::Data::IdentifiersData identifiers)
    : _identifiersData(std::move(identifiers)), _puzzleTemplate(Engine::Ref<Engine::Object>(object)) {}

Engine::GameObject* PuzzleIdentifierObject::LiveObject() const {
    // The cast gives null for an empty source and also for an object that is not a GameObject, so
    // callers need just one null check.
    return dynamic_cast<Engine::GameObject*>(_puzzleTemplate.source().Get());
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
