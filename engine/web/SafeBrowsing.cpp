/*
 * Opens in-app browser views through the current world's backend and brings the user's close back
 * to the game. Create checks support and address, then ties the peer's close report to the world's
 * queue, so subscribers do not run inside the platform's callback. Show and Dismiss use the peer
 * unchecked, because Create returns no view without one.
 */
#include "engine/web/SafeBrowsing.h"

#include <utility>

#include "engine/net/Origin.h"
#include "engine/web/Detail/WebViewWorld.h"
#include "engine/web/IWebViewBackend.h"

namespace Engine::Web {
namespace {

bool IsWebAddress(const std::string& url) {
    const std::string origin = Net::Origin::Of(url);
    return origin.starts_with("http://") || origin.starts_with("https://");
}

}  // namespace

bool SafeBrowsing::IsSupported() {
    const IWebViewBackend* backend = Detail::WebViewWorld::Current().backend();
    return backend != nullptr && backend->SupportsSafeBrowsing();
}

std::unique_ptr<SafeBrowsing> SafeBrowsing::Create(const std::string& url) {
    if (!IsSupported() || !IsWebAddress(url)) return nullptr;
    Detail::WebViewWorld* world = &Detail::WebViewWorld::Current();
    std::unique_ptr<SafeBrowsing> view(new SafeBrowsing(url));
    SafeBrowsingPeerEvents events;
    // The weak reference is tested when the queued call runs, so a view deleted after the report
    // is still noticed.
    events.closedByUser = [world, self = std::weak_ptr<SafeBrowsing*>(view->_self)] {
        world->Post([self] {
            if (const std::shared_ptr<SafeBrowsing*> alive = self.lock()) (*alive)->_closedByUser.Invoke();
        });
    };
    view->_peer = world->backend()->CreateSafeBrowsing(url, std::move(events));
    if (!view->_peer) return nullptr;
    return view;
}

SafeBrowsing::SafeBrowsing(std::string url) : _url(std::move(url)), _self(std::make_shared<SafeBrowsing*>(this)) {}

// Defaulted here because deleting the peer needs the full ISafeBrowsingPeer type, which the header
// only declares.
SafeBrowsing::~SafeBrowsing() = default;

void SafeBrowsing::Show() { _peer->Show(); }

void SafeBrowsing::Dismiss() { _peer->Dismiss(); }

}  // namespace Engine::Web
