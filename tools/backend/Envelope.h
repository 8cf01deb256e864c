#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Backend {

// A refusal of the backend: its code, status text and description.
struct BackendError {
    int code;
    const char* statusCode;
    const char* description;
};

// The refusals the backend answers with status 200 (listed in README.md).
namespace Errors {
inline constexpr BackendError WrongCredentials{1401, "WrongCredentials", "The e-mail or the password is wrong"};
inline constexpr BackendError InvalidToken{1403, "InvalidToken", "The sign-in token is not valid"};
inline constexpr BackendError AccountRemoved{1404, "AccountRemoved", "The account was removed"};
inline constexpr BackendError EmailTaken{1409, "EmailTaken", "The e-mail belongs to another account"};
inline constexpr BackendError UnknownStoreKey{1410, "UnknownStoreKey", "The store key is not known"};
inline constexpr BackendError InvalidEmail{1422, "InvalidEmail", "The e-mail or the password is not usable"};
inline constexpr BackendError UnknownDataKey{1441, "UnknownDataKey", "No custom data is kept under this key"};
inline constexpr BackendError UnknownAbTest{1451, "UnknownAbTest", "No A/B test has this id"};
}  // namespace Errors

// The one-line answers: {"data", "error", "description"} and "\n". Members in lower camel case.
class Envelope {
public:
    static std::string Data(const nlohmann::ordered_json& data);
    static std::string Error(int code, const std::string& description, const std::string& statusCode);
    static std::string Error(const BackendError& error) { return Error(error.code, error.description, error.statusCode); }
};

}  // namespace Backend
