#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Runtime::Store {

// The contact mail of the settings screen: a "mailto:" link to the support address whose
// subject is the application's name and whose body tells support the name, the version, the
// operating system and the account id. `_nameApp`, `_nameOfAppText` and `_versionAppText` are
// localization terms, read in the current language.
class MailConfiguration : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<MailConfiguration>& t);

    const std::string& GetMail() const { return _email; }
    // "mailto:" + address + "?subject=" + name + "&body=" + body of `accountId`, subject and body
    // percent-encoded (RFC 3986), the address as set.
    std::string GetMailRequest(int accountId) const;

protected:
    // "Game: Clinic\nVersion: 1.4.0 (Android OS 12)\nAccount ID 0" (labels in the current
    // language; "Account ID" is not translated).
    virtual std::string GetBody(const std::string& accountId) const;
    static std::string VersionOperationSystem();

private:
    std::string _email;
    std::string _nameApp;
    std::string _nameOfAppText;
    std::string _versionAppText;
};

}  // namespace Runtime::Store
