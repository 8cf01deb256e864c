#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/Template.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace External::WV::Mock {

class MockWebViewWindow;

// The desktop stand-in's settings ("settings/MockWebView.asset.json").
class MockWebViewConfig final : public Engine::DataAsset {
public:
    static constexpr const char* kPath = "settings/MockWebView.asset.json";

    static void Reflect(Engine::TypeBuilder<MockWebViewConfig>& t);

    // The window made for the simulated page: a template carrying a MockWebViewWindow.
    const Engine::Template<MockWebViewWindow>& Window() const { return _window; }

private:
    Engine::Template<MockWebViewWindow> _window;
};

}  // namespace External::WV::Mock
