#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Curova::Shell {

// What the scenes ask of the monetization helper: the menu's inactivity timer and the readiness
// that the menu waits for before it loads. One instance per run (CurrentInstance), made by the
// first scene and kept across scene loads.
class IMonetizationHelper {
public:
    virtual ~IMonetizationHelper() = default;

    // The menu's inactivity timer counts down only while this is true (and the timer is enabled).
    virtual bool TimerInMenu() const = 0;
    virtual void SetTimerInMenu(bool inMenu) = 0;
    // While true, every touch that begins resets the inactivity timer.
    virtual bool CheckingTouch() const = 0;
    virtual void SetCheckingTouch(bool checking) = 0;
    // Enables the inactivity timer and the touch watcher; returns at once.
    virtual void OnMenuLoaded() = 0;
    // Switches the inactivity timer off (true) or on (false) and resets its remaining time.
    virtual void ChangeInterstitialTimerActivity(bool disabled) = 0;
    // Completes once the helper is ready (and, online, once the placements' A/B tests are in); a
    // cancelled token ends it with OperationCanceledException.
    virtual Engine::Async::Task<> GetMonetizationAsync(Engine::Async::CancellationToken token) = 0;
};

}  // namespace Curova::Shell
