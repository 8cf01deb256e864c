#pragma once

#include <type_traits>
#include <vector>

#include "engine/async/IDisposable.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/IValueSetter.h"

namespace CoreFramework::SpawnerModule {

// Records spawned objects so they can be destroyed later. T is a pointer to an engine object;
// the records are weak handles.
template <class T>
class ISpawnerContainer : public CommonBehaviourModule::ValueSetters::IValueSetter<T>,
                          public Engine::Async::IDisposable {
public:
    static_assert(std::is_pointer_v<T>, "ISpawnerContainer<T>: T is a pointer to an engine object");
    using Records = std::vector<Engine::Ref<std::remove_pointer_t<T>>>;

    virtual void DestroySpawnedObject(T item) = 0;
    virtual const Records& GetSpawnedObjects() const = 0;
};

}  // namespace CoreFramework::SpawnerModule
