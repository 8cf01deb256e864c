/*
 * Builds a feedback mail link from localization terms, the application's version and the operating
 * system's short description. GetMailRequest gets its body from the virtual GetBody and escapes
 * the result itself, so an override returns plain text. The texts are translated again on each
 * call and follow a change of language.
 */
#include "utils/android/MailConfiguration.h"

#include "engine/crypto/PercentEncoding.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/text/Localization.h"
#include "utils/android/OperatingSystemText.h"

namespace Utils::Mail {

using Engine::Text::Localization;

void MailConfiguration::Reflect(Engine::TypeBuilder<MailConfiguration>& t) {
    t.Field("_email", &MailConfiguration::_email)
        .Field("_nameApp", &MailConfiguration::_nameApp)
        .Field("_nameOfAppText", &MailConfiguration::_nameOfAppText)
        .Field("_versionAppText", &MailConfiguration::_versionAppText);
}

std::string MailConfiguration::GetMailRequest() const {
    // Without the escaping, a "&" or a line break in a translated text would break up the link's
    // query; "Happy Clinic" becomes "Happy%20Clinic".
    return "mailto:" + _email +
           "?subject=" + Engine::Crypto::PercentEncoding::Escape(Localization::Translate(_nameApp)) +
           "&body=" + Engine::Crypto::PercentEncoding::Escape(GetBody());
}

std::string MailConfiguration::GetBody() const {
    return Localization::Translate(_nameOfAppText) + ": " + Localization::Translate(_nameApp) + "\n" +
           Localization::Translate(_versionAppText) + ": " + Engine::Application::version() + " (" +
           VersionOperationSystem() + ")\n";
}

std::string MailConfiguration::VersionOperationSystem() { return ShortOperatingSystemText(); }

}  // namespace Utils::Mail
