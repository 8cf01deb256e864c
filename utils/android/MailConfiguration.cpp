#include "utils/android/MailConfiguration.h"

#include "engine/crypto/PercentEncoding.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"
#include "engine/text/Localization.h"

namespace Utils::Mail {

using Engine::Text::Localization;

void MailConfiguration::Reflect(Engine::TypeBuilder<MailConfiguration>& t) {
    t.Field("_email", &MailConfiguration::_email)
        .Field("_nameApp", &MailConfiguration::_nameApp)
        .Field("_nameOfAppText", &MailConfiguration::_nameOfAppText)
        .Field("_versionAppText", &MailConfiguration::_versionAppText);
}

std::string MailConfiguration::GetMailRequest() const {
    return "mailto:" + _email +
           "?subject=" + Engine::Crypto::PercentEncoding::Escape(Localization::Translate(_nameApp)) +
           "&body=" + Engine::Crypto::PercentEncoding::Escape(GetBody());
}

std::string MailConfiguration::GetBody() const {
    return Localization::Translate(_nameOfAppText) + ": " + Localization::Translate(_nameApp) + "\n" +
           Localization::Translate(_versionAppText) + ": " + Engine::Application::version() + " (" +
           VersionOperationSystem() + ")\n";
}

std::string MailConfiguration::VersionOperationSystem() {
    const std::string description = Engine::Device::DeviceBridge::Current().OperatingSystemVersion();
    const std::size_t slash = description.find('/');
    if (slash == std::string::npos || slash < 2) return description;
    const std::size_t last = description.find_last_not_of(" \t", slash - 1);
    return last == std::string::npos ? description : description.substr(0, last + 1);
}

}  // namespace Utils::Mail
