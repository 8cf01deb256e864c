/*
 * Gives each component one cancellation source, made on the first request and cancelled by the
 * component's destroy callback. The sources are kept in a service of the World, keyed by instance
 * handle; a component already destroyed gets a shared, cancelled token instead.
 */
#include "engine/async/DestroyToken.h"

#include <unordered_map>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Engine::Async {
namespace {

// One source per component that asked for its token; cancelled by the component's destroy.
class DestroyTokens {
public:
    explicit DestroyTokens(World&) {}

    CancellationToken TokenOf(Component& component) {
        // Only the first request creates a source and adds a callback; later ones get a token of
        // the same source.
        auto [it, added] = _sources.try_emplace(component.handle());
        if (added) {
            const InstanceHandle handle = component.handle();
            component.AddDestroyCallback([this, handle] {
                auto found = _sources.find(handle);
                if (found == _sources.end()) return;
                // The copy keeps the source alive and the entry is erased before Cancel, because
                // callbacks run by Cancel may ask for tokens and change the map, which could
                // invalidate `found`.
                CancellationTokenSource source = found->second;
                _sources.erase(found);
                source.Cancel();
            });
        }
        return it->second.token();
    }

private:
    std::unordered_map<InstanceHandle, CancellationTokenSource> _sources;
};

CancellationToken CanceledToken() {
    static CancellationTokenSource source = [] {
        CancellationTokenSource canceled;
        canceled.Cancel();
        return canceled;
    }();
    return source.token();
}

}  // namespace

CancellationToken GetDestroyCancellationToken(Component& component) {
    if (component.IsDestroyed()) return CanceledToken();
    return World::Current().Service<DestroyTokens>().TokenOf(component);
}

}  // namespace Engine::Async
