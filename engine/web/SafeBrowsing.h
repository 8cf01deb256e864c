#pragma once

#include <memory>
#include <string>

#include "engine/delegates/Delegate.h"

namespace Engine::Web {

class ISafeBrowsingPeer;

// The in-app browser view: an address shown over the game in a browser view of its own, apart
// from every WebView and its page (no messages to the game, no new windows, no downloads). The
// user may close it at any time; the program may dismiss it. Main thread only.
class SafeBrowsing {
public:
    // True when the current world's backend can show one (never without a display).
    static bool IsSupported();
    // A view for `url`, not shown yet; null when unsupported or when `url` is not an http or https
    // address.
    static std::unique_ptr<SafeBrowsing> Create(const std::string& url);

    ~SafeBrowsing();
    SafeBrowsing(const SafeBrowsing&) = delete;
    SafeBrowsing& operator=(const SafeBrowsing&) = delete;

    void Show();
    // Closes the view; OnClosedByUser is not raised for it. Harmless when closed.
    void Dismiss();
    // Raised when the user closes the view, in the frame loop's input phase.
    Delegate<>& OnClosedByUser() { return _closedByUser; }

    const std::string& url() const { return _url; }

private:
    explicit SafeBrowsing(std::string url);

    std::string _url;
    std::unique_ptr<ISafeBrowsingPeer> _peer;
    // Reset when the object goes: a close reported later finds it empty.
    std::shared_ptr<SafeBrowsing*> _self;
    Delegate<> _closedByUser;
};

}  // namespace Engine::Web
