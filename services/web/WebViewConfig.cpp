/*
 * Ties the keys of the web view's content file to the private fields that the accessors of
 * WebViewConfig return.
 */
#include "services/web/WebViewConfig.h"

#include "engine/data/TypeBuilder.h"
#include "engine/web/WebView.h"

namespace External::WV::Data {

// Each text is the key an asset is written with, so renaming one cuts off the content that uses
// it, while a member can be renamed freely. An asset need not give every key.
void WebViewConfig::Reflect(Engine::TypeBuilder<WebViewConfig>& t) {
    t.Field("webViewTemplate", &WebViewConfig::_webViewTemplate)
        .Field("isDebug", &WebViewConfig::_isDebug)
        .Field("fade", &WebViewConfig::_fade)
        .Field("transitionDuration", &WebViewConfig::_transitionDuration)
        .Field("transitionEdge", &WebViewConfig::_transitionEdge)
        .Field("plaxiAddress", &WebViewConfig::_plaxiAddress)
        .Field("qelHost", &WebViewConfig::_qelHost)
        .Field("notepadAddress", &WebViewConfig::_notepadAddress)
        .Field("bannerTypeNum", &WebViewConfig::_bannerTypeNum)
        .Field("bannerPositionNum", &WebViewConfig::_bannerPositionNum)
        .Field("menuSceneNames", &WebViewConfig::_menuSceneNames)
        .Field("debugConsentGeography", &WebViewConfig::_debugConsentGeography);
}

}  // namespace External::WV::Data
