#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/delegates/Delegate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Rate {

// The star button that asks for the rating request at any time once the star conditions hold.
// Hidden from its start; shown only when the controller's check answers yes, which also marks it
// shown for later runs. A discarded star never shows again. Its object must be active when its
// scene starts, or the check never runs.
class RateStar : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RateStar>& t);

    // Raising it discards the star everywhere. Every active star listens.
    static Engine::Delegate<>& DiscardStar();

    // Waits for the controller's star check; shows the star on a yes.
    Engine::Async::Task<> TryToShowRateStarAsync();
    // The star's tap: the rating request, without any condition.
    void ShowRatePopup();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnStarted() {}
    virtual void DiscardStarButton();
    // Shows the star unless it is discarded.
    virtual void Show();
    virtual void Hide();
};

}  // namespace Curova::Rate
