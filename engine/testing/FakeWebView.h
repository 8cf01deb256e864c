#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/IWebViewBackend.h"

namespace Engine::Testing {

// A web-view backend that runs no page: it records what the views were asked to do and lets a
// test play the page's part. Install() puts one in the current world and returns it.
// Evaluations finish at the next frame's pump with `scriptResult`, unless `holdEvaluations` keeps
// them until FinishEvaluations(); transitions end on the manual clock like every view's.
class FakeWebView final : public Web::IWebViewBackend {
public:
    // What one platform view was asked; kept after the view is gone.
    struct View {
        std::vector<std::string> loads;
        std::vector<std::string> scripts;
        // Every appearance applied, the last one current.
        std::vector<Web::WebViewAppearance> appearances;
        int cacheCleans = 0;
        bool destroyed = false;
        // What the view reports to its component.
        Web::WebViewPeerEvents events;

        const Web::WebViewAppearance& appearance() const;
        // The JSON texts the page's eventFn got as its second argument ("eventFn('signal','…');"),
        // decoded from their script string literals, in order.
        std::vector<std::string> Signals() const;
    };

    // What one in-app browser view was asked; kept after it is gone.
    struct SubView {
        std::string url;
        int shows = 0;
        int dismissals = 0;
        bool destroyed = false;
        Web::SafeBrowsingPeerEvents events;
    };

    static FakeWebView& Install();

    // Every settings record applied, the last one current.
    std::vector<Web::WebViewProcessSettings> settings;
    std::vector<std::unique_ptr<View>> views;
    Web::ScriptResult scriptResult{true, {}, {}};
    bool holdEvaluations = false;
    // Whether in-app browser views can be made; every one made is recorded.
    bool safeBrowsingSupported = true;
    std::vector<std::unique_ptr<SubView>> subViews;

    // The view made last; asserts that there is one.
    View& last();
    // Finishes every evaluation still pending with `result`, in the order they were asked.
    void FinishEvaluations(const Web::ScriptResult& result);
    // Plays a page navigating view `index` (the last by default) to `url`, from a document at
    // `senderUrl` that is the top-level document when `mainFrame`.
    void SendMessage(const std::string& url, const std::string& senderUrl, bool mainFrame = true, int index = -1);
    // Plays the page moving to another address by itself (a redirect, a link).
    void ChangeAddress(const std::string& url, int index = -1);

    // Plays the user closing in-app browser view `index` (the last by default).
    void CloseSubViewByUser(int index = -1);

    // The JSON text of one "eventFn('signal','…');" statement; throws std::invalid_argument for
    // any other script.
    static std::string DecodeSignal(const std::string& script);

    std::unique_ptr<Web::IWebViewPeer> CreateView(Web::WebViewPeerEvents events) override;
    void ApplySettings(const Web::WebViewProcessSettings& applied) override { settings.push_back(applied); }
    void Pump() override;
    bool SupportsSafeBrowsing() const override { return safeBrowsingSupported; }
    std::unique_ptr<Web::ISafeBrowsingPeer> CreateSafeBrowsing(const std::string& url,
                                                               Web::SafeBrowsingPeerEvents events) override;

private:
    class Peer;
    class SubViewPeer;
    struct Evaluation {
        View* view;
        std::uint64_t id;
    };

    View& At(int index);

    std::vector<Evaluation> _pending;
};

}  // namespace Engine::Testing
