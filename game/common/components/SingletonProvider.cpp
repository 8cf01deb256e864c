/*
 * Keeps a single provider per world, with the reference stored as a world service, not in a static
 * variable. Awake either claims that slot or destroys its own object.
 */
#include "game/common/components/SingletonProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Common {
namespace {

// The provider of one world.
struct SingletonInstance {
    explicit SingletonInstance(Engine::World&) {}
    Engine::Ref<SingletonProvider> provider;
};

SingletonInstance& CurrentInstance() { return Engine::World::Current().Service<SingletonInstance>(); }

}  // namespace

void SingletonProvider::Reflect(Engine::TypeBuilder<SingletonProvider>& t) {
    t.Field("_singletonObject", &SingletonProvider::_singletonObject);
}

SingletonProvider* SingletonProvider::Instance() { return CurrentInstance().provider.Get(); }

void SingletonProvider::Awake() {
    SingletonInstance& instance = CurrentInstance();
    if (instance.provider) {
        Engine::World::Current().Destroy(&gameObject());
        return;
    }
    // Claimed before the copy is made, so code that runs during Instantiate already gets this
    // provider from Instance.
    instance.provider = this;
    _singletonObject.Instantiate(&transform());
    // The root is moved, so everything under the same root persists along with the provider.
    Engine::World::Current().MoveToPersistentScene(gameObject().transform().root().gameObject());
}

}  // namespace Curova::Common
