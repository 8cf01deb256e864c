#pragma once

#include <string>

#include "engine/json/JsonTraits.h"

// The JSON bodies of the backend requests: exactly these members, written in this order under
// these names.
namespace Runtime::Network {

// Silent sign-up.
struct SignUpBody {
    std::string storeKey;

    static void DescribeJson(Engine::Text::JsonRecord<SignUpBody>& r) {
        r.Member("storeKey", &SignUpBody::storeKey);
    }
};

// Silent sign-in with a stored sign-in token.
struct SilentSignInBody {
    std::string AJWT;
    std::string storeKey;

    static void DescribeJson(Engine::Text::JsonRecord<SilentSignInBody>& r) {
        r.Member("AJWT", &SilentSignInBody::AJWT).Member("storeKey", &SilentSignInBody::storeKey);
    }
};

// Custom data by key.
struct CustomDataBody {
    std::string key;
    std::string storeKey;

    static void DescribeJson(Engine::Text::JsonRecord<CustomDataBody>& r) {
        r.Member("key", &CustomDataBody::key).Member("storeKey", &CustomDataBody::storeKey);
    }
};

// E-mail log-in.
struct LogInBody {
    std::string storeKey;
    std::string email;
    std::string password;

    static void DescribeJson(Engine::Text::JsonRecord<LogInBody>& r) {
        r.Member("storeKey", &LogInBody::storeKey)
            .Member("email", &LogInBody::email)
            .Member("password", &LogInBody::password);
    }
};

// E-mail registration of the current account.
struct RegistrationBody {
    std::string email;
    std::string newPassword;

    static void DescribeJson(Engine::Text::JsonRecord<RegistrationBody>& r) {
        r.Member("email", &RegistrationBody::email).Member("newPassword", &RegistrationBody::newPassword);
    }
};

}  // namespace Runtime::Network
