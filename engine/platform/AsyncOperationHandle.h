#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/AddressableException.h"

namespace Engine {

class Transform;

enum class AsyncOperationStatus { InProgress, Succeeded, Failed };

namespace Detail {
// One addressable load or instantiation, shared by every copy of its handle.
struct AddressableOperation {
    std::string key;
    std::type_index expected = typeid(Object);
    std::function<bool(Object*)> accepts;  // the loaded asset is of the asked type
    bool instantiate = false;
    Ref<Transform> parent;
    bool hasParent = false;  // a parent was asked for (and may since have been destroyed)

    AsyncOperationStatus status = AsyncOperationStatus::InProgress;
    bool valid = true;
    Object* asset = nullptr;  // owned by the world's Assets
    Ref<GameObject> instance;
    std::string error;
    std::vector<std::function<void()>> completed;
};
}  // namespace Detail

// The handle of one addressable operation (see Addressables). Copies share the operation.
// Valid from creation until Addressables::Release; a default handle is never valid.
template <class T>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<Detail::AddressableOperation> operation)
        : _operation(std::move(operation)) {}

    bool IsValid() const { return _operation && _operation->valid; }
    // Failed for an invalid handle.
    AsyncOperationStatus Status() const { return IsValid() ? _operation->status : AsyncOperationStatus::Failed; }
    bool IsDone() const { return Status() != AsyncOperationStatus::InProgress; }
    // The loaded asset or the made instance once succeeded; null before, after a failure, after
    // release, and (for an instance) once it was destroyed.
    T* Result() const {
        if (Status() != AsyncOperationStatus::Succeeded) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (_operation->instantiate) return _operation->instance.Get();
        }
        return dynamic_cast<T*>(_operation->asset);
    }
    // Why it failed; empty otherwise.
    const std::string& OperationException() const {
        static const std::string none;
        return _operation ? _operation->error : none;
    }
    // Runs `callback` when the operation ends (at once when it already has). Callbacks of a
    // released operation do not run.
    void Completed(std::function<void(const AsyncOperationHandle<T>&)> callback) const {
        if (!IsValid()) return;
        auto run = [handle = *this, callback = std::move(callback)] {
            if (handle.IsValid()) callback(handle);
        };
        if (IsDone()) {
            run();
        } else {
            _operation->completed.push_back(std::move(run));
        }
    }

    // Completes with Result() when the operation succeeds; fails with AddressableException when it
    // fails or the handle is invalid; ends cancelled when the operation is released first or
    // `token` is cancelled (which leaves the operation running: release the handle to end it).
    Async::Task<T*> ToTask(Async::CancellationToken token = {}) const {
        if (!IsValid()) return Async::Task<T*>::FromException(std::make_exception_ptr(AddressableException("The handle is not valid")));
        if (token.IsCancellationRequested()) return Async::Task<T*>::FromCanceled();
        Async::TaskCompletionSource<T*> source;
        Async::Task<T*> task = source.task();
        Async::SharedCancellationRegistration registration;
        registration.Set(token.Register([source]() mutable { source.TrySetCanceled(); }));
        Completed([source, registration](const AsyncOperationHandle<T>& done) mutable {
            registration.Dispose();
            if (done.Status() == AsyncOperationStatus::Succeeded) {
                source.TrySetResult(done.Result());
            } else {
                source.TrySetException(std::make_exception_ptr(AddressableException(done.OperationException())));
            }
        });
        return task;
    }

    const std::shared_ptr<Detail::AddressableOperation>& operation() const { return _operation; }

private:
    std::shared_ptr<Detail::AddressableOperation> _operation;
};

}  // namespace Engine
