/*
 * Queues addressable operations and carries them out when the loop reaches the Input phase. The
 * static functions forward to the current world's service, which looks the key up in the
 * catalogue, loads the asset, checks its type and, for an instantiation, copies the prefab.
 * Status, error, asset and instance are written to a shared operation that the handles refer to.
 * Release ends that operation's validity, which makes a queued one be skipped and destroys an
 * instance already made.
 */
#include "engine/platform/Addressables.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentFile.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Json.h"
#include "engine/data/Prefab.h"

namespace Engine {
namespace {

using Operation = Detail::AddressableOperation;

// The catalogue and the operations of one world; pending operations run at the next Input phase.
class AddressablesService {
public:
    explicit AddressablesService(World& world) : _world(world) {
        _hook = world.loop().Hook(FramePhase::Input, [this] { RunPending(); });
        ReadCatalogue();
    }

    // Starting only puts the operation in the queue, so the caller can still attach callbacks
    // before the result is known. Instantiations are also tracked from here on, before their
    // instance exists.
    std::shared_ptr<Operation> Start(std::shared_ptr<Operation> operation) {
        _pending.push_back(operation);
        if (operation->instantiate) _tracked.push_back(operation);
        return operation;
    }

    const std::optional<std::string>& catalogueError() const { return _catalogueError; }
    std::optional<std::string> PathOf(const std::string& key) const {
        const auto it = _catalogue.find(key);
        return it != _catalogue.end() ? std::optional(it->second) : std::nullopt;
    }

    bool ReleaseInstance(GameObject* instance) {
        for (const auto& tracked : _tracked) {
            // Operations whose instance is not made yet hold a null Ref, so the null test keeps a
            // null argument from matching them.
            if (tracked->valid && instance != nullptr && tracked->instance.Get() == instance) {
                Release(tracked);
                return true;
            }
        }
        return false;
    }

    void Release(const std::shared_ptr<Operation>& operation) {
        if (!operation || !operation->valid) return;
        // The operation may still sit in _pending, where RunPending skips it by this flag.
        operation->valid = false;
        operation->completed.clear();
        if (GameObject* instance = operation->instance.Get()) _world.Destroy(instance);
        std::erase(_tracked, operation);
    }

private:
    void ReadCatalogue() {
        std::string error;
        const std::optional<Json> read = ContentFile::ReadJson("build.json", error);
        const Json document = read ? *read : Json();
        if (!read) {
            _catalogueError = error;
        } else if (!document.is_object()) {
            _catalogueError = "build.json: not a JSON object";
        } else if (const auto section = document.find("addressables"); section != document.end()) {
            if (!section->is_object()) {
                _catalogueError = "build.json: \"addressables\" must map keys to content paths";
            } else {
                // A bad entry does not stop the others from being listed. With several bad ones
                // the last message is the one kept, and it fails InitializeAsync but not loads of
                // the good keys.
                for (auto it = section->begin(); it != section->end(); ++it) {
                    if (it->is_string()) {
                        _catalogue.emplace(it.key(), it->get<std::string>());
                    } else {
                        _catalogueError = "build.json: addressables." + it.key() + " must be a content path";
                    }
                }
            }
        }
        if (_catalogueError) Log::Error("[Addressables] " + *_catalogueError);
    }

    void RunPending() {
        std::vector<std::shared_ptr<Operation>> due;
        // Swapping empties the queue first, so an operation started by a callback waits for the
        // next run and does not disturb this loop.
        due.swap(_pending);
        for (const auto& operation : due) {
            if (!operation->valid) continue;
            Carry(*operation);
            // Moved out so that a callback which releases its own handle clears an empty list, not
            // the one being walked. The status is already set, so callbacks see the outcome.
            auto callbacks = std::move(operation->completed);
            for (auto& callback : callbacks) {
                try {
                    callback();
                } catch (...) {
                    Log::Exception(std::current_exception());
                }
            }
        }
    }

    void Carry(Operation& operation) {
        auto fail = [&](std::string message) {
            operation.status = AsyncOperationStatus::Failed;
            operation.error = std::move(message);
            Log::Error("[Addressables] " + operation.error);
        };
        // An operation without a type test asks for no asset. Loads get their test from MakeLoad,
        // so a load with an empty key goes on to the lookup instead.
        if (operation.key.empty() && !operation.accepts) {  // InitializeAsync
            if (_catalogueError) return fail(*_catalogueError);
            operation.status = AsyncOperationStatus::Succeeded;
            return;
        }
        const auto path = PathOf(operation.key);
        if (!path) return fail("Unknown key '" + operation.key + "'");
        std::string error;
        Object* asset = Assets::Current().Load(*path, operation.expected, error);
        if (asset == nullptr) return fail("Cannot load '" + operation.key + "': " + error);
        if (!operation.accepts(asset)) return fail("'" + operation.key + "' (" + *path + ") is not of the asked type");
        operation.asset = asset;
        if (operation.instantiate) {
            // A destroyed parent reads as null, which would otherwise mean a root of the active
            // scene, so hasParent tells the two cases apart.
            if (operation.hasParent && !operation.parent) return fail("The parent for '" + operation.key + "' was destroyed");
            // The cast holds because the test set by InstantiateAsync has just confirmed a Prefab.
            GameObject* instance = Instantiate(*static_cast<Prefab*>(asset), operation.parent.Get());
            if (instance == nullptr) return fail("Cannot instantiate '" + operation.key + "'");
            operation.instance = instance;
        }
        operation.status = AsyncOperationStatus::Succeeded;
    }

    World& _world;
    std::map<std::string, std::string> _catalogue;
    std::optional<std::string> _catalogueError;
    std::vector<std::shared_ptr<Operation>> _pending;
    // Shared ownership here lets ReleaseInstance find an instance after the caller has dropped its
    // handle.
    std::vector<std::shared_ptr<Operation>> _tracked;  // valid instantiations
    // Declared last, so it is destroyed before the lists its callback uses.
    FrameHook _hook;
};

AddressablesService& Service() { return World::Current().Service<AddressablesService>(); }

// Fills in an operation without queueing it, so InstantiateAsync can add the parent first.
std::shared_ptr<Operation> MakeLoad(const std::string& key, std::type_index expected, std::function<bool(Object*)> accepts) {
    auto operation = std::make_shared<Operation>();
    operation->key = key;
    operation->expected = expected;
    operation->accepts = std::move(accepts);
    return operation;
}

}  // namespace

AsyncOperationHandle<Object> Addressables::InitializeAsync() {
    return AsyncOperationHandle<Object>(Service().Start(std::make_shared<Operation>()));
}

std::shared_ptr<Operation> Addressables::StartLoad(const std::string& key, std::type_index expected,
                                                   std::function<bool(Object*)> accepts) {
    return Service().Start(MakeLoad(key, expected, std::move(accepts)));
}

AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(const std::string& key, Transform* parent) {
    auto operation = MakeLoad(key, typeid(Prefab), [](Object* o) { return dynamic_cast<Prefab*>(o) != nullptr; });
    operation->instantiate = true;
    operation->parent = parent;
    operation->hasParent = parent != nullptr;
    return AsyncOperationHandle<GameObject>(Service().Start(std::move(operation)));
}

void Addressables::Release(const std::shared_ptr<Operation>& operation) { Service().Release(operation); }

bool Addressables::ReleaseInstance(GameObject* instance) { return Service().ReleaseInstance(instance); }

std::optional<std::string> Addressables::PathOf(const std::string& key) { return Service().PathOf(key); }

}  // namespace Engine
