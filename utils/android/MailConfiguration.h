#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Utils::Mail {

// The feedback e-mail: a "mailto:" link to `_email` whose subject is the application's name and
// whose body tells the name, version and operating system. The three other fields are
// localization terms, read in the current language.
class MailConfiguration : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<MailConfiguration>& t);

    const std::string& GetMail() const { return _email; }
    // "mailto:" + address + "?subject=" + name + "&body=" + body, subject and body percent-encoded
    // (RFC 3986), the address as set.
    std::string GetMailRequest() const;

protected:
    // "Name: Curova\nVersion: 1.0.0 (Android OS 13)\n" in the current language.
    virtual std::string GetBody() const;
    // ShortOperatingSystemText of the device.
    static std::string VersionOperationSystem();

private:
    std::string _email;
    std::string _nameApp;
    std::string _nameOfAppText;
    std::string _versionAppText;
};

}  // namespace Utils::Mail
