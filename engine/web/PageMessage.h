#pragma once

#include <string>
#include <string_view>

namespace Engine::Web {

// A message from a page: a navigation the page made to the message scheme, which the view
// caught instead of following. It carries the page's data; never log `url`.
struct PageMessage {
    // The full address the page navigated to ("curova://message?data=...").
    std::string url;
    // The text between "://" (or the scheme's ":") and the first "?": "message".
    std::string path;
    // The origin (engine/net Origin) of the document that navigated; "null" when that document's
    // origin is opaque or the backend cannot tell it.
    std::string origin;
    // Whether the navigating document is the page's top-level document (not one of its frames).
    bool isMainFrame = false;

    static std::string PathOf(std::string_view url);
};

}  // namespace Engine::Web
