#pragma once

// For the parents' area tests (header only, not part of a library).

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "services/web/WebViewServiceProperties.h"

namespace Parents::Testing {

// A web-view service without a page that records what the parents' area asks of it, in order
// ("BlockBanner(true)", "SetNonBannerArea(false)", "ShowConsent", "ShowConsentForm"), and whose
// consent state the test sets.
class RecordingWebViewService final : public External::WV::WebView::WebViewServiceProperties {
public:
    void HideWebView() override {}
    Engine::Async::Task<> HideWebViewAsync() override { return {}; }
    void UpdateWebviewFrame() override {}
    void HideBanner(bool hide) override { Record("HideBanner", hide); }
    void BlockBanner(bool block) override { Record("BlockBanner", block); }
    void SetNonBannerArea(bool inArea) override { Record("SetNonBannerArea", inArea); }
    void Sandbox(bool) override {}
    void ShowConsent() override { calls.push_back("ShowConsent"); }
    void ShowConsentForm() override { calls.push_back("ShowConsentForm"); }
    bool ConsentRequired() override { return consentRequired; }
    bool ConsentPassed() const override { return consentPassed; }
    void SetInGameplay(bool) override {}

    std::vector<std::string> calls;
    bool consentRequired = false;
    bool consentPassed = false;

private:
    void Record(const char* name, bool value) { calls.push_back(std::string(name) + (value ? "(true)" : "(false)")); }
};

}  // namespace Parents::Testing
