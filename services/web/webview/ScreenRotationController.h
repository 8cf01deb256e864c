#pragma once

#include <optional>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/delegates/Delegate.h"
#include "engine/math/Vector3.h"

namespace External::WV::Messaging {
class IMessagesFromWeb;
class IMessagesToWeb;
}  // namespace External::WV::Messaging

namespace External::WV::ScreenRotation {

// Turns the screen when the placement page asks ("rotateScreen"): allows only the requested
// orientations, tells its listeners when the screen has had time to turn and answers the page
// with "rotationComplete". Each request runs on its own; overlapping ones are all answered.
// Waits count scaled game time. Main thread only.
class ScreenRotationController {
public:
    // Milliseconds between the listeners' notice and the answer to the page.
    static constexpr int Delay = 1500;
    // Tracking loop: seconds between two accelerometer samples.
    static constexpr float CheckInterval = 0.25f;
    // Tracking loop: degrees of change between two samples that count as a rotation.
    static constexpr float RotationThreshold = 45.f;
    // Tracking loop: seconds waited after a counted rotation.
    static constexpr float AnimationDelay = 0.15f;

    // Both must outlive the controller.
    ScreenRotationController(Messaging::IMessagesFromWeb& messagesFromWeb, Messaging::IMessagesToWeb& messagesToWeb);
    ~ScreenRotationController();
    ScreenRotationController(const ScreenRotationController&) = delete;
    ScreenRotationController& operator=(const ScreenRotationController&) = delete;

    // Raised 300 ms after a requested orientation change.
    Engine::Delegate<>& OnScreenRotation() { return _onScreenRotation; }

    // Portrait when `vertical`, else landscape; then the notice and, 1.5 s later, the answer.
    Engine::Async::Task<> RotateAsync(bool vertical);
    // Allows only the landscape (portrait) orientations, with automatic rotation among them.
    static void RotateHorizontal();
    static void RotateVertical();
    // The time the screen is given to turn: 300 ms.
    static Engine::Async::Task<> RotationAwaiter();

    // Samples the accelerometer until `externalToken` is cancelled; completes at once when a
    // loop already runs. Ends with the cancellation.
    Engine::Async::Task<> RotationTracking(Engine::Async::CancellationToken externalToken);
    Engine::Async::Task<> RunTrackingLoop(Engine::Async::CancellationToken token);
    static Engine::Async::Task<> HandleRotation(Engine::Async::CancellationToken token);
    // Degrees between two readings; 0 when either is (nearly) zero.
    static float AngleDegrees(Engine::Vector3 from, Engine::Vector3 to);

private:
    void OnRotateScreen(bool vertical);
    // Automatic rotation among the portrait orientations, or among the landscape ones.
    static void AllowOnly(bool portrait);

    Messaging::IMessagesFromWeb& _messagesFromWeb;
    Messaging::IMessagesToWeb& _messagesToWeb;
    Engine::Delegate<> _onScreenRotation;
    Engine::Vector3 _lastAcceleration;
    std::optional<Engine::Async::CancellationTokenSource> _cts;
    bool _isTracking = false;
};

}  // namespace External::WV::ScreenRotation
