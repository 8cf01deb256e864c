#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/Template.h"
#include "engine/web/TransitionEdge.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::Web {
class WebView;
}

namespace External::WV::Data {

// How the placement page's web view is made, shown and where its page lives. Every value comes
// from content ("settings/WebView.asset.json"); in code nothing has a value of its own.
class WebViewConfig final : public Engine::DataAsset {
public:
    static constexpr const char* kPath = "settings/WebView.asset.json";

    static void Reflect(Engine::TypeBuilder<WebViewConfig>& t);

    // The object made for the placement page: a template carrying a WebView.
    const Engine::Template<Engine::Web::WebView>& WebViewTemplate() const { return _webViewTemplate; }
    // Page debugging and the web view's most detailed logging.
    bool IsDebug() const { return _isDebug; }
    bool Fade() const { return _fade; }
    // Seconds.
    float TransitionDuration() const { return _transitionDuration; }
    Engine::Web::TransitionEdge TransitionEdge() const { return _transitionEdge; }
    // The placement page the hidden view loads; the only origin whose messages are taken.
    const std::string& PlaxiAddress() const { return _plaxiAddress; }
    // The product and billing backend's host, handed to the page in its data.
    const std::string& QELHost() const { return _qelHost; }
    // The auth check's base address; a request id is appended to it.
    const std::string& NotepadAddress() const { return _notepadAddress; }
    // Points the page and its auth check elsewhere for the run (a local backend's page).
    void UsePlacementPage(std::string plaxiAddress, std::string notepadAddress) {
        _plaxiAddress = std::move(plaxiAddress);
        _notepadAddress = std::move(notepadAddress);
    }
    // Banner settings for an ads controller; nothing here reads them.
    int BannerTypeNum() const { return _bannerTypeNum; }
    int BannerPositionNum() const { return _bannerPositionNum; }
    const std::vector<std::string>& MenuSceneNames() const { return _menuSceneNames; }
    bool DebugConsentGeography() const { return _debugConsentGeography; }

private:
    Engine::Template<Engine::Web::WebView> _webViewTemplate;
    bool _isDebug = false;
    bool _fade = false;
    float _transitionDuration = 0.f;
    Engine::Web::TransitionEdge _transitionEdge = Engine::Web::TransitionEdge::None;
    std::string _plaxiAddress;
    std::string _qelHost;
    std::string _notepadAddress;
    int _bannerTypeNum = 0;
    int _bannerPositionNum = 0;
    std::vector<std::string> _menuSceneNames;
    bool _debugConsentGeography = false;
};

}  // namespace External::WV::Data
