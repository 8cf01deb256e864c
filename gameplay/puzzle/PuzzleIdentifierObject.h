#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

// An object with its identifiers: in a catalogue, a template (a prefab) to copy; for a created
// cell, the live copy.
class PuzzleIdentifierObject {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleIdentifierObject>& t);

    PuzzleIdentifierObject() = default;
    PuzzleIdentifierObject(Engine::GameObject* object, CoreModule::Data::IdentifiersData identifiers);

    const Engine::Template<Engine::GameObject>& PuzzleTemplate() const { return _puzzleTemplate; }
    const CoreModule::Data::IdentifiersData& IdentifiersData() const { return _identifiersData; }
    // The object itself when this entry holds a live object (a created cell); null for a prefab
    // or once the object is destroyed.
    Engine::GameObject* LiveObject() const;

private:
    CoreModule::Data::IdentifiersData _identifiersData;
    Engine::Template<Engine::GameObject> _puzzleTemplate;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
