/*
 * Keeps a web view's wanted state in the component and mirrors it to a platform peer when there is
 * one. Setters change _appearance and then call ApplyAppearance, which lays the running transition
 * over a copy, so the stored frame and alpha stay the resting values. Peer reports go through the
 * world's queue and are dropped if the view is being destroyed by the time they are delivered.
 * Scripts are matched to their callbacks by number, and transitions move on through
 * AdvanceTransition once a frame, so both also settle without a peer.
 */
#include "engine/web/WebView.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeBuilder.h"
#include "engine/net/Origin.h"
#include "engine/web/Detail/WebViewWorld.h"

namespace Engine::Web {
namespace {

// Smooth start and end: 3p^2 - 2p^3.
float Ease(float progress) {
    const float p = std::clamp(progress, 0.f, 1.f);
    // Progress 0.25 gives 0.15625, 0.5 gives 0.5 and 0.75 gives 0.84375.
    return p * p * (3.f - 2.f * p);
}

// Where a view slid fully out through `edge` sits, relative to its place.
Vector2 OffscreenOffset(TransitionEdge edge) {
    // A whole screen size is used rather than the frame's, so a view placed within the screen
    // clears it entirely.
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    switch (edge) {
        case TransitionEdge::Top: return {0.f, -height};
        case TransitionEdge::Left: return {-width, 0.f};
        case TransitionEdge::Bottom: return {0.f, height};
        case TransitionEdge::Right: return {width, 0.f};
        case TransitionEdge::None: break;
    }
    return {0.f, 0.f};
}

// Runs `call` and logs what it throws with the view as context.
template <class Call>
void Guarded(const WebView& view, const Call& call) {
    // A throwing callback must not stop the frame loop or the other work queued behind it.
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), &view);
    }
}

// The view behind `self` while it takes callbacks: not once its destroy was asked.
WebView* Live(const Ref<WebView>& self) {
    WebView* view = self.Get();
    return view != nullptr && !view->IsDestroyRequested() ? view : nullptr;
}

}  // namespace

WebView::WebView() {
    // The screen size is read once, here; a later change of size needs a SetFrame.
    _appearance.frame = Rect(0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

WebView::~WebView() = default;

void WebView::Reflect(TypeBuilder<WebView>&) {}

void WebView::Awake() {
    // The backend is asked for only here, so a view that wakes without one gets no peer when a
    // backend is installed later.
    if (IWebViewBackend* backend = Detail::WebViewWorld::Current().backend()) {
        _peer = backend->CreateView(MakePeerEvents());
        if (_peer) _peer->Apply(_appearance);
    }
}

void WebView::OnDestroy() {
    // Dropping the peer ends its running scripts; the callbacks still waiting are then discarded
    // without being called.
    _peer.reset();
    _pendingScripts.clear();
    _transition.reset();
}

WebViewPeerEvents WebView::MakePeerEvents() {
    Detail::WebViewWorld* world = &Detail::WebViewWorld::Current();
    // The callbacks hold a Ref instead of `this`, since a report may be delivered after the view
    // has gone.
    const Ref<WebView> self(*this);
    WebViewPeerEvents events;
    events.scriptFinished = [world, self](std::uint64_t evaluation, ScriptResult result) {
        world->Post([self, evaluation, result = std::move(result)] {
            if (WebView* view = Live(self)) view->FinishScript(evaluation, result);
        });
    };
    events.messageReceived = [world, self](std::string url, std::string senderUrl, bool mainFrame) {
        world->Post([self, url = std::move(url), senderUrl = std::move(senderUrl), mainFrame] {
            if (WebView* view = Live(self)) view->ReceiveMessage(url, senderUrl, mainFrame);
        });
    };
    events.addressChanged = [world, self](std::string url) {
        world->Post([self, url = std::move(url)] {
            if (WebView* view = Live(self)) view->_url = url;
        });
    };
    return events;
}

void WebView::Load(const std::string& url) {
    // Set at once, so url() answers with the new address before the page reports any; a later
    // addressChanged overwrites it.
    _url = url;
    if (_peer) _peer->Load(url);
}

void WebView::EvaluateJavaScript(std::string script, ScriptCompleted completed) {
    // Numbers start at 1 and are not reused by this view, so a late report cannot reach another
    // script's callback.
    const std::uint64_t evaluation = ++_lastEvaluation;
    _pendingScripts.emplace(evaluation, std::move(completed));
    if (_peer) {
        _peer->EvaluateJavaScript(script, evaluation);
        return;
    }
    const Ref<WebView> self(*this);
    // The failure is queued so that `completed` does not run inside this call, just as with a
    // backend.
    Detail::WebViewWorld::Current().Post([self, evaluation] {
        if (WebView* view = Live(self)) view->FinishScript(evaluation, ScriptResult{false, {}, "no web view backend"});
    });
}

void WebView::FinishScript(std::uint64_t evaluation, const ScriptResult& result) {
    auto pending = _pendingScripts.find(evaluation);
    // An unknown number means the evaluation was already finished, so a repeated report is
    // ignored.
    if (pending == _pendingScripts.end()) return;
    ScriptCompleted completed = std::move(pending->second);
    // The entry is removed before the callback runs, because the callback may evaluate another
    // script and so change the map.
    _pendingScripts.erase(pending);
    if (completed) Guarded(*this, [&] { completed(result); });
}

void WebView::ReceiveMessage(const std::string& url, const std::string& senderUrl, bool mainFrame) {
    // Subscribers get the sender's origin, not its full address.
    const PageMessage message{url, PageMessage::PathOf(url), Net::Origin::Of(senderUrl), mainFrame};
    Guarded(*this, [&] { _messageReceived.Invoke(*this, message); });
}

void WebView::Show(bool fade, TransitionEdge edge, float duration, TransitionCompleted completed) {
    StartTransition(true, fade, edge, duration, std::move(completed));
}

void WebView::Hide(bool fade, TransitionEdge edge, float duration, TransitionCompleted completed) {
    StartTransition(false, fade, edge, duration, std::move(completed));
}

void WebView::StartTransition(bool show, bool fade, TransitionEdge edge, float duration, TransitionCompleted completed) {
    Detail::WebViewWorld& world = Detail::WebViewWorld::Current();
    if (_transition) {
        // The replaced transition counts as ended; the view goes on from where it is.
        if (_transition->completed) world.Post(std::move(_transition->completed));
        _transition.reset();
    }
    const bool alreadyThere = _appearance.visible == show && _appearance.alpha >= 1.f;
    Transition transition;
    transition.showing = show;
    // Without animation the duration becomes 0, so the first advance ends the transition and
    // `completed` still runs on the frame loop.
    transition.animated = !alreadyThere && (fade || edge != TransitionEdge::None) && duration > 0.f;
    transition.fade = fade;
    transition.edge = edge;
    transition.duration = transition.animated ? duration : 0.f;
    transition.completed = std::move(completed);
    _transition = std::move(transition);
    // A view being shown is visible from the first moment so that its animation can be seen; an
    // animated hide stays visible until AdvanceTransition ends it.
    if (show) _appearance.visible = true;
    if (!_transition->animated && !show) _appearance.visible = false;
    world.Animate(*this);
    // Applied with elapsed still 0, so a view sliding in starts off screen and does not flash in
    // its place.
    ApplyAppearance();
}

bool WebView::AdvanceTransition(float deltaTime) {
    if (!_transition) return false;
    _transition->elapsed += deltaTime;
    const bool ended = _transition->elapsed >= _transition->duration;
    // The hidden state must be set before ApplyAppearance below, which sends the resting
    // appearance once the transition is reset.
    if (ended && !_transition->showing) _appearance.visible = false;
    TransitionCompleted completed = ended ? std::move(_transition->completed) : nullptr;
    if (ended) _transition.reset();
    ApplyAppearance();
    // Run last, so the callback already sees the final state in isShown() and on the peer.
    if (completed) Guarded(*this, completed);
    return !ended;
}

void WebView::ApplyAppearance() {
    if (!_peer) return;
    if (!_transition || !_transition->animated) {
        _peer->Apply(_appearance);
        return;
    }
    // The duration is above 0 here, since only animated transitions get this far.
    const float progress = Ease(_transition->elapsed / _transition->duration);
    const float shown = _transition->showing ? progress : 1.f - progress;  // 1 in place, 0 gone
    WebViewAppearance now = _appearance;
    if (_transition->fade) now.alpha = shown;
    // Hiding to Left on a screen 800 wide, a quarter of the way through: progress 0.15625, shown
    // 0.84375, offset -125.
    const Vector2 offset = OffscreenOffset(_transition->edge) * (1.f - shown);
    now.frame.x += offset.x;
    now.frame.y += offset.y;
    _peer->Apply(now);
}

void WebView::SetFrame(Rect frame) {
    _appearance.frame = frame;
    ApplyAppearance();
}

void WebView::SetBackgroundColor(Color color) {
    _appearance.backgroundColor = color;
    ApplyAppearance();
}

void WebView::SetBackButtonEnabled(bool enabled) {
    _appearance.backButtonEnabled = enabled;
    ApplyAppearance();
}

void WebView::SetCalloutEnabled(bool enabled) {
    _appearance.calloutEnabled = enabled;
    ApplyAppearance();
}

void WebView::SetDragInteractionEnabled(bool enabled) {
    _appearance.dragInteractionEnabled = enabled;
    ApplyAppearance();
}

void WebView::SetZoomEnabled(bool enabled) {
    _appearance.zoomEnabled = enabled;
    ApplyAppearance();
}

void WebView::SetContentInsetAdjustment(bool adjusts) {
    _appearance.adjustsContentInsets = adjusts;
    ApplyAppearance();
}

void WebView::CleanCache() {
    if (_peer) _peer->CleanCache();
}

}  // namespace Engine::Web
