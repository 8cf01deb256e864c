#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/delegates/Delegate.h"
#include "engine/web/IWebViewBackend.h"
#include "engine/web/PageMessage.h"
#include "engine/web/TransitionEdge.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Web {

namespace Detail {
class WebViewWorld;
}

// An embedded web view on a scene object: a page that runs whether the view is shown or not,
// scripts evaluated in it, messages from it, and its place on the screen. The platform view is
// made by the world's backend when the component wakes; without a backend every call still
// settles (evaluations fail, transitions end) on the frame loop. Results, messages and the ends
// of transitions arrive in the frame loop's input phase, never inside the call that asked.
// A view starts hidden, covering the whole screen. Main thread only.
class WebView final : public Behaviour {
public:
    using ScriptCompleted = std::function<void(const ScriptResult& result)>;
    using TransitionCompleted = std::function<void()>;

    WebView();
    ~WebView() override;

    static void Reflect(TypeBuilder<WebView>& t);

    void Awake() override;
    void OnDestroy() override;

    // Starts loading `url` in place of the current page.
    void Load(const std::string& url);
    // The address last loaded or the page's own address since (empty before the first load).
    const std::string& url() const { return _url; }

    // Runs `script` in the page's top-level document; `completed` gets the result once, unless
    // the view is destroyed first. No time-out.
    void EvaluateJavaScript(std::string script, ScriptCompleted completed);

    // Raised for each message the page sends, with this view.
    Delegate<WebView&, const PageMessage&>& OnMessageReceived() { return _messageReceived; }

    // Shows (hides) the view: fading in (out) when `fade`, sliding from (to) `edge` when not None,
    // over `duration` seconds of unscaled time; with neither it switches at once. `completed`
    // runs when the transition has ended, or when a later Show or Hide replaces it. Showing a
    // shown view (hiding a hidden one) only completes.
    void Show(bool fade, TransitionEdge edge, float duration, TransitionCompleted completed);
    void Hide(bool fade, TransitionEdge edge, float duration, TransitionCompleted completed);
    // True from the start of a Show until the end of the next Hide.
    bool isShown() const { return _appearance.visible; }

    // Screen pixels from the top-left corner.
    void SetFrame(Rect frame);
    Rect frame() const { return _appearance.frame; }
    // Drawn where the page has no background of its own; alpha 0 lets the game show through
    // where the platform can compose it.
    void SetBackgroundColor(Color color);
    // Whether the system's back key navigates the page back.
    void SetBackButtonEnabled(bool enabled);
    // Whether a long press on a link opens the platform's menu.
    void SetCalloutEnabled(bool enabled);
    void SetDragInteractionEnabled(bool enabled);
    void SetZoomEnabled(bool enabled);
    // Whether the page's insets follow the system's safe areas.
    void SetContentInsetAdjustment(bool adjusts);
    const WebViewAppearance& appearance() const { return _appearance; }

    void CleanCache();

private:
    friend class Detail::WebViewWorld;

    struct Transition {
        bool showing = false;
        bool animated = false;
        bool fade = false;
        TransitionEdge edge = TransitionEdge::None;
        float duration = 0.f;
        float elapsed = 0.f;
        TransitionCompleted completed;
    };

    void StartTransition(bool show, bool fade, TransitionEdge edge, float duration, TransitionCompleted completed);
    // Called by the world each frame while a transition runs; false once it has ended.
    bool AdvanceTransition(float deltaTime);
    void ApplyAppearance();
    WebViewPeerEvents MakePeerEvents();
    void FinishScript(std::uint64_t evaluation, const ScriptResult& result);
    void ReceiveMessage(const std::string& url, const std::string& senderUrl, bool mainFrame);

    std::unique_ptr<IWebViewPeer> _peer;
    std::string _url;
    WebViewAppearance _appearance;
    std::optional<Transition> _transition;
    std::uint64_t _lastEvaluation = 0;
    std::unordered_map<std::uint64_t, ScriptCompleted> _pendingScripts;
    Delegate<WebView&, const PageMessage&> _messageReceived;
    ComponentListSlot _animationSlot;  // its place in the world's list of moving views
};

}  // namespace Engine::Web
