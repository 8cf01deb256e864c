/*
 * Builds the support mail link from localized terms, the application version and the system text.
 * GetMailRequest joins the parts and GetBody writes the three lines. Nothing is cached, so each
 * call reflects the current language and device.
 */
#include "parents/settings/MailConfiguration.h"

#include "engine/crypto/PercentEncoding.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/text/Localization.h"
#include "utils/android/OperatingSystemText.h"

namespace Runtime::Store {

using Engine::Crypto::PercentEncoding;
using Engine::Text::Localization;

void MailConfiguration::Reflect(Engine::TypeBuilder<MailConfiguration>& t) {
    t.Field("_email", &MailConfiguration::_email)
        .Field("_nameApp", &MailConfiguration::_nameApp)
        .Field("_nameOfAppText", &MailConfiguration::_nameOfAppText)
        .Field("_versionAppText", &MailConfiguration::_versionAppText);
}

std::string MailConfiguration::GetMailRequest(int accountId) const {
    // Escaping is done on the finished subject and body, so a line break becomes %0A and an "&"
    // inside a name cannot start a new query field. A subclass's GetBody is escaped the same way.
    return "mailto:" + _email + "?subject=" + PercentEncoding::Escape(Localization::Translate(_nameApp)) +
           "&body=" + PercentEncoding::Escape(GetBody(std::to_string(accountId)));
}

std::string MailConfiguration::GetBody(const std::string& accountId) const {
    return Localization::Translate(_nameOfAppText) + " " + Localization::Translate(_nameApp) + "\n" +
           Localization::Translate(_versionAppText) + " " + Engine::Application::version() + " (" +
           VersionOperationSystem() + ")\nAccount ID " + accountId;
}

std::string MailConfiguration::VersionOperationSystem() { return Utils::Mail::ShortOperatingSystemText(); }

}  // namespace Runtime::Store
