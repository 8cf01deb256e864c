#pragma once

#include <webkit2/webkit2.h>

namespace Engine::Web::WebKit::Detail {

// The one web context of a backend: its website data manager and the schemes it serves.
struct WebKitContext {
    WebKitWebContext* context = nullptr;
    WebKitWebsiteDataManager* dataManager = nullptr;  // owned by `context`

    WebKitContext() = default;
    ~WebKitContext() {
        if (context != nullptr) g_object_unref(context);
    }
    WebKitContext(const WebKitContext&) = delete;
    WebKitContext& operator=(const WebKitContext&) = delete;
};

}  // namespace Engine::Web::WebKit::Detail
