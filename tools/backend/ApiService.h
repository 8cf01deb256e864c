#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tools/backend/BackendSettings.h"
#include "tools/backend/Database.h"
#include "tools/backend/Jwt.h"
#include "tools/backend/Seed.h"

namespace Backend {

struct ApiRequest {
    std::string method;        // "GET", "POST", "DELETE", ...
    std::string target;        // as sent: "/v1/account/devices/Pixel%207", query included
    std::string cookieHeader;  // the Cookie header ("" when absent)
    std::string body;
};

struct ApiAnswer {
    int status = 200;
    std::string body;                      // one line of JSON and "\n"
    std::optional<std::string> setCookie;  // the Set-Cookie value, when the answer sets one
};

// The account, device, custom-data, analytics-switch and A/B endpoints under "/{apiVersion}/".
// Answers are envelopes (Envelope.h): the backend's own refusals with status 200 and a code of
// Errors, a missing or unknown session cookie where one is needed 401, a body that is not the
// endpoint's 400, an unknown path 404, a known path with another method 405.
// Thread-safe: every call works on the database alone.
class ApiService {
public:
    // `now` gives the current time as seconds since 1970 (the tests' clock or the system's).
    ApiService(Database& database, const Seed& seed, BackendSettings settings, Jwt jwt,
               std::function<std::int64_t()> now);

    ApiAnswer Handle(const ApiRequest& request);

    static constexpr const char* kSessionCookie = "session";

private:
    struct Call;
    ApiAnswer Route(Call& call);

    ApiAnswer SilentSignup(Call& call);
    ApiAnswer SilentLogin(Call& call);
    ApiAnswer Login(Call& call);
    ApiAnswer UpdateEmailAuth(Call& call);
    ApiAnswer Logout(Call& call);
    ApiAnswer DeleteAccount(Call& call);
    ApiAnswer WhoAmI(Call& call);
    ApiAnswer Devices(Call& call);
    ApiAnswer AddDevice(Call& call);
    ApiAnswer RemoveDevice(Call& call, const std::string& deviceId);
    ApiAnswer GuestAfterAccountRemoval(Call& call);
    ApiAnswer CustomData(Call& call);
    ApiAnswer Events(Call& call);
    ApiAnswer AbTests(Call& call);
    ApiAnswer AbTestVariant(Call& call, const std::string& id);

    // The account of the request's session; nullopt when it has none (or its account is gone).
    std::optional<int> SessionAccount(const Call& call);
    // A new session for `accountId`: its Set-Cookie value.
    std::string OpenSession(int accountId);
    nlohmann::ordered_json UserModel(const AccountRow& account);
    std::string Now() const;

    Database& _database;
    const Seed& _seed;
    BackendSettings _settings;
    Jwt _jwt;
    std::function<std::int64_t()> _now;
};

}  // namespace Backend
