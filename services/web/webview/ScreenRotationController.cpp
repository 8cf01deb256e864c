/*
 * Runs two independent flows. A page request arrives through the message event, narrows the
 * allowed orientations and then passes two waits: listeners are told after the first, the page is
 * answered after the second. The accelerometer loop compares neighbouring samples and pauses
 * longer after a large change; its running flag and linked token source are held only while it
 * runs.
 */
#include "services/web/webview/ScreenRotationController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/async/Waits.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "services/web/messaging/IMessagesFromWeb.h"
#include "services/web/messaging/IMessagesToWeb.h"

namespace External::WV::ScreenRotation {

using Engine::Async::CancellationToken;
using Engine::Async::CancellationTokenSource;
using Engine::Async::Task;
using Engine::Screen;

ScreenRotationController::ScreenRotationController(Messaging::IMessagesFromWeb& messagesFromWeb,
                                                   Messaging::IMessagesToWeb& messagesToWeb)
    : _messagesFromWeb(messagesFromWeb), _messagesToWeb(messagesToWeb) {
    _messagesFromWeb.RotateScreen().Add(this, &ScreenRotationController::OnRotateScreen);
}

ScreenRotationController::~ScreenRotationController() {
    // The event belongs to the message service, which outlives the controller, so the subscription
    // must go before this object does.
    _messagesFromWeb.RotateScreen().Remove(this, &ScreenRotationController::OnRotateScreen);
}

void ScreenRotationController::OnRotateScreen(bool vertical) { RotateAsync(vertical).Forget(); }

Task<> ScreenRotationController::RotateAsync(bool vertical) {
    if (vertical) {
        RotateVertical();
    } else {
        RotateHorizontal();
    }
    // Listeners are told only after this wait because they may read the new screen size, as the
    // web view service does.
    co_await RotationAwaiter();
    _onScreenRotation.Invoke();
    // The constant is in milliseconds and the wait takes seconds: 1500 / 1000.f is 1.5, where an
    // integer division would give 1. With the 0.3 s before it, the page is answered about 1.8 s
    // after its request.
    co_await Engine::Async::Delay(Delay / 1000.f);
    _messagesToWeb.RotationComplete();
}

void ScreenRotationController::RotateHorizontal() { AllowOnly(false); }

void ScreenRotationController::RotateVertical() { AllowOnly(true); }

void ScreenRotationController::AllowOnly(bool portrait) {
    Screen::SetAutorotateToPortrait(portrait);
    Screen::SetAutorotateToPortraitUpsideDown(portrait);
    Screen::SetAutorotateToLandscapeLeft(!portrait);
    Screen::SetAutorotateToLandscapeRight(!portrait);
    // Set last, so automatic rotation starts with the four flags already in place.
    Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
}

Task<> ScreenRotationController::RotationAwaiter() { return Engine::Async::Delay(0.3f); }

Task<> ScreenRotationController::RotationTracking(CancellationToken externalToken) {
    if (_isTracking) co_return;
    _isTracking = true;
    _cts = CancellationTokenSource::CreateLinkedTokenSource({externalToken});
    _lastAcceleration = Engine::Input::acceleration();
    try {
        co_await RunTrackingLoop(_cts->token());
    } catch (...) {
        // Cancellation leaves the loop as an exception, so the same clean-up is needed here;
        // otherwise the flag would stay set and later calls would return at once.
        _cts->Dispose();
        _cts.reset();
        _isTracking = false;
        throw;
    }
    _cts->Dispose();
    _cts.reset();
    _isTracking = false;
}

Task<> ScreenRotationController::RunTrackingLoop(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await Engine::Async::Delay(CheckInterval, token);
        const Engine::Vector3 current = Engine::Input::acceleration();
        if (AngleDegrees(current, _lastAcceleration) > RotationThreshold) co_await HandleRotation(token);
        // This sample was taken before any pause in HandleRotation, so movement during the pause
        // counts in the next comparison.
        _lastAcceleration = current;
    }
    // Reached when the loop condition notices the cancellation before a wait does; throwing makes
    // both ways end as cancelled.
    token.ThrowIfCancellationRequested();
}

Task<> ScreenRotationController::HandleRotation(CancellationToken token) {
    co_await Engine::Async::Delay(AnimationDelay, token);
}

float ScreenRotationController::AngleDegrees(Engine::Vector3 from, Engine::Vector3 to) {
    // The root of the product of the squared lengths is the product of the lengths. For (0,-1,0)
    // and (1,-1,0) it is sqrt(1 * 2) = 1.414; the dot product is 1, the cosine 0.707 and the angle
    // 45 degrees.
    const double root = std::sqrt(static_cast<double>(from.sqrMagnitude()) * to.sqrMagnitude());
    if (root < 1e-15) return 0.f;
    // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN.
    const double cosine = std::clamp(Engine::Vector3::Dot(from, to) / root, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
}

}  // namespace External::WV::ScreenRotation
