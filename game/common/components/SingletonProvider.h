#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Template.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Common {

// Keeps one copy of _singletonObject for the whole run: the first provider to wake becomes the
// instance, makes the copy as its child and survives scene loads; a later one destroys its own
// object.
class SingletonProvider : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SingletonProvider>& t);

    void Awake() override;
    // The provider of this run, or null.
    static SingletonProvider* Instance();

private:
    Engine::Template<Engine::GameObject> _singletonObject;
};

}  // namespace Curova::Common
