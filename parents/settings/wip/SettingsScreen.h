#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "parents/screens/BaseScreen.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Utils::InternetConnection {
class InternetChecker;
}
namespace Runtime::Store {
class MailConfiguration;
}

namespace Molarix::UI {

class LanguageChanger;
class ParentGateScreen;

// The parents' settings panel. Its settings button plays the parents-call voice and shows the
// parent gate; only a right answer opens the panel ("settings_opened"). The panel shows the
// version and the account id (0 until the account knows it, then rewritten), and offers close,
// language, contact mail, privacy policy, terms of use and, where the advertising consent
// applies, the consent form. Links open only after a connection check; offline the
// connection-error popup shows instead. While the panel is shown the banner is blocked, the
// screen counts as one without banner and the idle timer is off.
class SettingsScreen : public BaseScreen {
public:
    static void Reflect(Engine::TypeBuilder<SettingsScreen>& t);

    SettingsScreen();
    ~SettingsScreen() override;

    // The consent button's handler (wired in the scene).
    void OpenConsent();

    void Start() override;
    void OnDestroy() override;

protected:
    void Awakened() override;
    void OnShowed() override;
    void OnHide() override;

private:
    void ShowSettings(bool status);
    void ShowLanguagesPopup();
    void ContactUs();
    void LocalizeVersionText();
    void ShowUserId();
    Engine::Async::Task<> ShowUserIdAsync();
    Engine::Async::Task<> OpenURL(std::string url);
    void OpenSettingsGate();
    void HidePanel();
    void OpenPrivacyPolicy();
    void OpenTermsOfUse();
    void WriteUserId(int accountId);

    Engine::Ref<ParentGateScreen> _parentGateScreen;
    std::string _privacyPolicyUrl;
    std::string _termsOfUseUrl;
    Engine::Ref<Engine::UI::Button> _settingsButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _languageButton;
    Engine::Ref<Engine::UI::Button> _contactUsButton;
    Engine::Ref<Engine::UI::Button> _privacyPolicyButton;
    Engine::Ref<Engine::UI::Button> _termsOfUseButton;
    Engine::Ref<Engine::UI::Button> _consent;
    Engine::Ref<Engine::UI::Text> _version;
    std::string _versionTerm;
    Engine::Ref<Engine::UI::Text> _yourID;
    std::string _yourIDTerm;
    Engine::Ref<LanguageChanger> _languageChoosePopup;
    Engine::Ref<Runtime::Store::MailConfiguration> _mailConfiguration;
    std::unique_ptr<Utils::InternetConnection::InternetChecker> _internetChecker;
};

}  // namespace Molarix::UI
