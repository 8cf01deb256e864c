#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "parents/popups/BaseSimplePopup.h"

namespace Engine::UI {
class Button;
}

namespace Molarix::UI {
class ConnectionErrorPopup;
}

namespace Utils::InternetConnection {
class InternetChecker;
}

namespace Curova::Rate {

// The review popup of the bonus version, shown on RateUsBonusVersion::ShowRateUsPopup. Its
// buttons answer only while it is fully shown. The rate button counts the first rating request
// as made, hides, and opens the rate gate when online, else the connection-error popup.
class ReviewRateUsBonusPopup : public Molarix::UI::BaseSimplePopup {
public:
    static void Reflect(Engine::TypeBuilder<ReviewRateUsBonusPopup>& t);

protected:
    void OnAwakened() override;
    void OnDestroyed() override;
    void OnShowStart() override { RemoveButtonHandlers(); }
    void OnShowEnd() override;
    void OnHideStart() override { RemoveButtonHandlers(); }

private:
    void RemoveButtonHandlers();
    void RateTapped();
    Engine::Async::Task<> CheckConnectionAndRateAsync();

    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _showRateButton;
    Engine::Ref<Molarix::UI::ConnectionErrorPopup> _connectionErrorPopup;
    std::shared_ptr<Utils::InternetConnection::InternetChecker> _internetChecker;
};

}  // namespace Curova::Rate
