/*
 * Turns one HTTP-like request into one JSON answer. Handle cuts the query, checks the version
 * prefix and decodes the path into segments, Route picks a handler by segments and method, and the
 * handler reads the body or the session cookie, works on the database and wraps its result in an
 * envelope. A guest signs up for a token, trades it for a session cookie in a silent login, and
 * the endpoints tied to an account then find that account through the cookie. The database gets a
 * digest of the cookie's value, so every lookup has to hash the value first.
 */
#include "tools/backend/ApiService.h"

#include <charconv>
#include <chrono>
#include <map>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/PercentEncoding.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha256.h"
#include "engine/json/IsoDate.h"
#include "tools/backend/AbTestAssignment.h"
#include "tools/backend/Detail/RequestBody.h"
#include "tools/backend/Envelope.h"
#include "tools/backend/PasswordHash.h"

namespace Backend {

using Json = nlohmann::ordered_json;

// What one request carries from Handle through Route to its handler. It refers to the caller's
// request, so it must not outlive the Handle call.
struct ApiService::Call {
    const ApiRequest& request;
    std::vector<std::string> segments;  // percent-decoded, after the version
};

namespace {

// Max-Age=0 makes the client drop the cookie. The name and Path must match what OpenSession sends,
// or the client would keep the old cookie beside this one.
constexpr const char* kClearedCookie = "session=; Path=/; Secure; HttpOnly; Max-Age=0";
// A hash to verify against when an e-mail is unknown, so a refusal takes as long either way.
constexpr const char* kUnknownEmailHash = "pbkdf2-sha256$1$AAAAAAAAAAAAAAAAAAAAAA==$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

ApiAnswer Answer(const Json& data, std::optional<std::string> setCookie = std::nullopt) {
    return ApiAnswer{200, Envelope::Data(data), std::move(setCookie)};
}
ApiAnswer Refuse(const BackendError& error) { return ApiAnswer{200, Envelope::Error(error), std::nullopt}; }
// The number goes out twice, as the HTTP status and as the code inside the envelope.
ApiAnswer Status(int status, const char* statusCode, const char* description) {
    return ApiAnswer{status, Envelope::Error(status, description, statusCode), std::nullopt};
}
ApiAnswer BadBody() { return Status(400, "BadRequest", "The body is not what this endpoint takes"); }
ApiAnswer NoSession() { return Status(401, "Unauthorized", "A session cookie is needed"); }
ApiAnswer NotFound() { return Status(404, "NotFound", "No such endpoint"); }
ApiAnswer WrongMethod() { return Status(405, "MethodNotAllowed", "The endpoint does not take this method"); }

// The members `names` of a JSON object body, each a string; nullopt when the body is not that.
std::optional<std::map<std::string, std::string>> Strings(const std::string& body, std::initializer_list<const char*> names) {
    const std::optional<Json> document = Detail::ParseBody(body);
    if (!document || !document->is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    // Every listed name must be there as a string, so a null or a number refuses the whole body.
    // Members not listed are ignored. Callers can therefore use at() on these names without a
    // throw.
    for (const char* name : names) {
        const auto member = document->find(name);
        if (member == document->end() || !member->is_string()) return std::nullopt;
        values[name] = member->get<std::string>();
    }
    return values;
}

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    // High half first: 0xA7 becomes "a7".
    for (std::uint8_t b : bytes) text += {kDigits[b >> 4], kDigits[b & 15]};
    return text;
}

// The form in which a session value reaches the database. Adding, finding and ending a session
// must all go through it, or their keys would not match.
std::string Digest(const std::string& sessionValue) { return Hex(Engine::Crypto::Sha256::Hash(sessionValue)); }

// The value of the session cookie in a Cookie header ("a=1; session=xyz"); "" when absent.
std::string SessionValue(const std::string& header) {
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find(';', start);
        if (end == std::string::npos) end = header.size();
        std::string_view pair(header.data() + start, end - start);
        while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
        // The "=" belongs to the prefix, so a cookie named "sessions" does not match. The first
        // match wins, and an empty value gives the same result as no cookie at all.
        const std::string prefix = std::string(ApiService::kSessionCookie) + "=";
        if (pair.starts_with(prefix)) return std::string(pair.substr(prefix.size()));
        // Steps past the semicolon. For the last pair, end is the header's size, so start goes
        // beyond it and the loop ends.
        start = end + 1;
    }
    return {};
}

// A check of shape alone: exactly one "@" with something on both sides, no blanks or line breaks,
// at most 254 bytes. "a@b" passes, while "@b", "a@" and "a@b@c" do not.
bool IsUsableEmail(const std::string& email) {
    const std::size_t at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size() && email.find('@', at + 1) == std::string::npos &&
        email.find_first_of(" \t\r\n") == std::string::npos && email.size() <= 254;
}

}  // namespace

// The database and the seed are kept by reference and must outlive the service; the settings,
// token maker and clock are its own.
ApiService::ApiService(Database& database, const Seed& seed, BackendSettings settings, Jwt jwt,
                       std::function<std::int64_t()> now)
    : _database(database), _seed(seed), _settings(std::move(settings)), _jwt(std::move(jwt)), _now(std::move(now)) {}

ApiAnswer ApiService::Handle(const ApiRequest& request) {
    // Without a "?" find returns npos, and substr then takes the whole target.
    const std::string path = request.target.substr(0, request.target.find('?'));
    const std::string prefix = "/" + _settings.apiVersion + "/";
    if (!path.starts_with(prefix)) return NotFound();
    Call call{request, {}};
    // The "<=" lets a trailing slash produce an empty last segment, so "/v1/events/" becomes
    // {"events", ""} and finds no route.
    for (std::size_t start = prefix.size(); start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        // Decoding happens after the split, so an escaped slash stays inside its segment:
        // "devices/a%2Fb" gives the id "a/b", not two segments. "Pixel%207" arrives at the handler
        // as "Pixel 7".
        const auto segment = Engine::Crypto::PercentEncoding::Unescape(std::string_view(path).substr(start, end - start));
        if (!segment) return Status(400, "BadRequest", "The path is not percent-encoded soundly");
        call.segments.push_back(*segment);
        start = end + 1;
    }
    return Route(call);
}

ApiAnswer ApiService::Route(Call& call) {
    const std::vector<std::string>& s = call.segments;
    const std::string& method = call.request.method;
    const auto is = [&](std::initializer_list<const char*> names) {
        // The size test comes first, because std::equal reads as many segments as there are names.
        return s.size() == names.size() && std::equal(names.begin(), names.end(), s.begin());
    };
    using Handler = ApiAnswer (ApiService::*)(Call&);
    // Used once the path has matched, so a wrong method answers 405 while an unmatched path falls
    // through to 404.
    const auto only = [&](const char* allowed, Handler handler) {
        return method == allowed ? (this->*handler)(call) : WrongMethod();
    };
    if (is({"account", "silentSignup"})) return only("POST", &ApiService::SilentSignup);
    if (is({"account", "silentLogin"})) return only("POST", &ApiService::SilentLogin);
    if (is({"account", "login"})) return only("POST", &ApiService::Login);
    if (is({"account", "updateAccountEmailAuth"})) return only("POST", &ApiService::UpdateEmailAuth);
    if (is({"account", "logout"})) return only("GET", &ApiService::Logout);
    if (is({"account"})) return only("DELETE", &ApiService::DeleteAccount);
    if (is({"user", "whoami"})) return only("GET", &ApiService::WhoAmI);
    if (is({"user", "guestAfterAccountRemoval"})) return only("GET", &ApiService::GuestAfterAccountRemoval);
    if (is({"account", "devices"})) {
        if (method == "GET") return Devices(call);
        return only("POST", &ApiService::AddDevice);
    }
    // The last segment is data here and not a fixed name, so is() cannot match it and the handler
    // takes it as an extra argument.
    if (s.size() == 3 && s[0] == "account" && s[1] == "devices")
        return method == "DELETE" ? RemoveDevice(call, s[2]) : WrongMethod();
    if (is({"store", "getData", "byStoreKey"})) return only("POST", &ApiService::CustomData);
    if (is({"events"})) return only("GET", &ApiService::Events);
    if (is({"abtest"})) return only("GET", &ApiService::AbTests);
    if (s.size() == 2 && s[0] == "abtest") return method == "GET" ? AbTestVariant(call, s[1]) : WrongMethod();
    return NotFound();
}

// Creates a guest account and answers with its token, but opens no session: the client has to pass
// the token to SilentLogin for a cookie.
ApiAnswer ApiService::SilentSignup(Call& call) {
    const auto body = Strings(call.request.body, {"storeKey"});
    if (!body) return BadBody();
    if (body->at("storeKey") != _settings.storeKey) return Refuse(Errors::UnknownStoreKey);
    // Eight random bytes give 16 hex digits, so the address looks like "guest-" plus 16 digits at
    // the configured domain.
    const std::string email = "guest-" + Hex(Engine::Crypto::SecureRandom::Bytes(8)) + "@" + _settings.guestEmailDomain;
    const int accountId = _database.CreateAccount(email, Now());
    return Answer({{"done", true}, {"ajwt", _jwt.Issue(accountId, _now())}});
}

ApiAnswer ApiService::SilentLogin(Call& call) {
    const auto body = Strings(call.request.body, {"AJWT", "storeKey"});
    if (!body) return BadBody();
    if (body->at("storeKey") != _settings.storeKey) return Refuse(Errors::UnknownStoreKey);
    const std::optional<int> accountId = _jwt.Verify(body->at("AJWT"));
    if (!accountId) return Refuse(Errors::InvalidToken);
    const std::optional<AccountRow> account = _database.FindAccount(*accountId);
    // A token can still verify after its account was deleted, so the account is read again before
    // a session is opened.
    if (!account || account->deletedAt) return Refuse(Errors::AccountRemoved);
    _database.RecordLogin(*accountId, Now());
    return Answer({{"done", true}}, OpenSession(*accountId));
}

// Signs in by e-mail and password, and hands out both a fresh token for later silent logins and a
// session cookie.
ApiAnswer ApiService::Login(Call& call) {
    const auto body = Strings(call.request.body, {"storeKey", "email", "password"});
    if (!body) return BadBody();
    if (body->at("storeKey") != _settings.storeKey) return Refuse(Errors::UnknownStoreKey);
    const std::optional<EmailAuthRow> auth = _database.FindEmailAuth(Lowered(body->at("email")));
    const bool matches = PasswordHash::Verify(body->at("password"), auth ? auth->passwordHash : kUnknownEmailHash);
    // An unknown address, a wrong password and, below, a deleted account share one refusal, so the
    // answer's code does not tell them apart.
    if (!auth || !matches) return Refuse(Errors::WrongCredentials);
    const std::optional<AccountRow> account = _database.FindAccount(auth->accountId);
    if (!account || account->deletedAt) return Refuse(Errors::WrongCredentials);
    _database.RecordLogin(auth->accountId, Now());
    return Answer({{"done", true}, {"ajwt", _jwt.Issue(auth->accountId, _now())}}, OpenSession(auth->accountId));
}

// Gives the signed-in account an e-mail address and password. The session is checked before the
// body, so a request lacking both gets 401.
ApiAnswer ApiService::UpdateEmailAuth(Call& call) {
    const std::optional<int> accountId = SessionAccount(call);
    if (!accountId) return NoSession();
    const auto body = Strings(call.request.body, {"email", "newPassword"});
    if (!body) return BadBody();
    const std::string email = Lowered(body->at("email"));
    if (!IsUsableEmail(email) || body->at("newPassword").empty()) return Refuse(Errors::InvalidEmail);
    // A refused write returns before the session is touched, so the caller's present cookie stays
    // in use. The password is stored as a hash made with the configured number of iterations.
    if (!_database.SetEmailAuth(*accountId, email, PasswordHash::Make(body->at("newPassword"), _settings.passwordIterations), Now()))
        return Refuse(Errors::EmailTaken);
    // The account's rights changed: a new session replaces the old one.
    _database.EndSession(Digest(SessionValue(call.request.cookieHeader)));
    return Answer({{"done", true}}, OpenSession(*accountId));
}

ApiAnswer ApiService::Logout(Call& call) {
    const std::optional<int> accountId = SessionAccount(call);
    if (!accountId) return NoSession();
    _database.EndSession(Digest(SessionValue(call.request.cookieHeader)));
    // SessionAccount has just found this account, which is why the result is dereferenced without
    // a test.
    return Answer(UserModel(*_database.FindAccount(*accountId)), kClearedCookie);
}

ApiAnswer ApiService::DeleteAccount(Call& call) {
    const std::optional<int> accountId = SessionAccount(call);
    if (!accountId) return NoSession();
    // The account is marked and its row stays, which the FindAccount below relies on to report the
    // deletion time. Sessions are not ended here: SessionAccount turns away marked accounts, so
    // the account's other cookies stop working too.
    _database.MarkDeleted(*accountId, Now());
    return Answer(UserModel(*_database.FindAccount(*accountId)), kClearedCookie);
}

ApiAnswer ApiService::WhoAmI(Call& call) {
    const std::optional<int> accountId = SessionAccount(call);
    if (!accountId) return NoSession();
    return Answer(UserModel(*_database.FindAccount(*accountId)));
}

ApiAnswer ApiService::Devices(Call& call) {
    const std::optional<int> accountId = SessionAccount(call);
    if (!accountId) return NoSession();
    // Starting from an explicit array makes an account without devices answer [] and not null.
    Json list = Json::array();
    for (const DeviceRow& device : _database.Devices(*accountId))
        list.push_back({{"deviceId", device.deviceId}, {"deviceName", device.deviceName}, {"deviceOS", device.deviceOs}});
    return Answer(list);
}

ApiAnswer ApiService::AddDevice(Call& call) {
    const std::optional<int> accountId = SessionAccount(call);
    if (!accountId) return NoSession();
    // Strings() does not fit here, because deviceOS has to be an integer.
    const std::optional<Json> body = Detail::ParseBody(call.request.body);
    if (!body || !body->is_object()) return BadBody();
    const auto id = body->find("deviceId");
    const auto name = body->find("deviceName");
    const auto os = body->find("deviceOS");
    // Each end() test must stand before the access to the same member, since the end iterator
    // cannot be dereferenced. An empty deviceId is refused, an empty deviceName is accepted.
    if (id == body->end() || !id->is_string() || id->get_ref<const std::string&>().empty() || name == body->end() ||
        !name->is_string() || os == body->end() || !os->is_number_integer())
        return BadBody();
    const bool added = _database.AddDevice({*accountId, id->get<std::string>(), name->get<std::string>(), os->get<int>()}, Now());
    // A device already listed is no error: the status is 200 either way and just the text differs.
    return Answer(added ? "Device added" : "Device already listed");
}

ApiAnswer ApiService::RemoveDevice(Call& call, const std::string& deviceId) {
    const std::optional<int> accountId = SessionAccount(call);
    if (!accountId) return NoSession();
    // The result is not looked at, so removing an id that is not listed gets the same answer and a
    // repeated request does no harm.
    _database.RemoveDevice(*accountId, deviceId);
    return Answer("Device removed");
}

ApiAnswer ApiService::GuestAfterAccountRemoval(Call& call) {
    // Ends the session by its digest without asking SessionAccount, which would find nothing once
    // the account is marked deleted. That way the call works after a removal, and without a cookie
    // too.
    if (const std::string session = SessionValue(call.request.cookieHeader); !session.empty())
        _database.EndSession(Digest(session));
    // The same members as "user" in UserModel, with id 0 and no profiles to stand for nobody.
    const Json emptyUser = {{"id", 0},        {"createdAt", nullptr}, {"updatedAt", nullptr},           {"state", nullptr},
                            {"meta", nullptr}, {"locale", nullptr},    {"maxNumberOfProfiles", 0}};
    return Answer(emptyUser, kClearedCookie);
}

// Needs no session. The store key is part of the lookup and is not compared with the settings, so
// a wrong store key and a wrong data key both end in UnknownDataKey.
ApiAnswer ApiService::CustomData(Call& call) {
    const auto body = Strings(call.request.body, {"key", "storeKey"});
    if (!body) return BadBody();
    const std::optional<CustomDataRow> row = _database.FindCustomData(body->at("storeKey"), body->at("key"));
    if (!row) return Refuse(Errors::UnknownDataKey);
    // The row holds its JSON as text; parsing it here puts a nested value in the answer instead of
    // an escaped string.
    return Answer({{"id", row->id},
                   {"createdAt", row->createdAt},
                   {"updatedAt", row->updatedAt},
                   {"key", row->key},
                   {"json", Json::parse(row->json, nullptr, false)}});
}

ApiAnswer ApiService::Events(Call&) {
    Json list = Json::array();
    for (const std::string& name : _seed.events) list.push_back({{"name", name}, {"enabled", true}});
    return Answer(list);
}

namespace {
// The order must stay that of the seed, because AbTestVariant answers with an index into this
// list.
Json Variants(const AbTestSeed& test) {
    Json variants = Json::array();
    for (const std::string& variant : test.variants) variants.push_back({{"data", variant}});
    return variants;
}
}  // namespace

ApiAnswer ApiService::AbTests(Call&) {
    Json list = Json::array();
    for (const AbTestSeed& test : _seed.abTests)
        list.push_back({{"id", test.id}, {"name", test.name}, {"enabled", test.enabled}, {"variants", Variants(test)}});
    return Answer(list);
}

ApiAnswer ApiService::AbTestVariant(Call& call, const std::string& id) {
    const std::optional<int> accountId = SessionAccount(call);
    if (!accountId) return NoSession();
    int testId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), testId);
    // The whole segment has to be a number that fits an int. "101x" stops parsing before its end,
    // "" and an overflowing number set an error, and each leaves test null, as does an id the seed
    // lacks.
    const AbTestSeed* test = error == std::errc() && end == id.data() + id.size() ? _seed.FindAbTest(testId) : nullptr;
    if (test == nullptr) return Refuse(Errors::UnknownAbTest);
    // Depends on the test id, the account and the number of variants, so adding a variant to a
    // seed test can move accounts that already have one. The test needs at least one variant.
    const int variant = static_cast<int>(AssignVariant(test->id, *accountId, test->variants.size()));
    _database.RecordAssignment({test->id, *accountId, variant}, Now());
    // A disabled test still assigns and records a variant; the client learns of it from "enabled".
    return Answer({{"enabled", test->enabled}, {"variant", variant}, {"variants", Variants(*test)}});
}

// The gate of the endpoints that need an account. No cookie, an unknown session and a deleted
// account all come back as nullopt, which the handlers answer with 401.
std::optional<int> ApiService::SessionAccount(const Call& call) {
    const std::string session = SessionValue(call.request.cookieHeader);
    if (session.empty()) return std::nullopt;
    const std::optional<int> accountId = _database.SessionAccount(Digest(session));
    if (!accountId) return std::nullopt;
    const std::optional<AccountRow> account = _database.FindAccount(*accountId);
    if (!account || account->deletedAt) return std::nullopt;
    return accountId;
}

std::string ApiService::OpenSession(int accountId) {
    std::string value = Engine::Crypto::Base64::Encode(Engine::Crypto::SecureRandom::Bytes(24));
    // 24 is a multiple of 3, so the text is 32 characters without "=". The two replacements leave
    // just letters, digits, "-" and "_" in the cookie.
    for (char& c : value) c = c == '+' ? '-' : c == '/' ? '_' : c;  // 24 bytes: no padding
    // Must follow the replacement: the client sends back the altered text, and its digest has to
    // match this one. The cookie gets no Max-Age, so a browser keeps it until it closes its
    // session.
    _database.AddSession(Digest(value), accountId, Now());
    return std::string(kSessionCookie) + "=" + value + "; Path=/; Secure; HttpOnly";
}

// The account as Logout, DeleteAccount and WhoAmI report it. One row feeds three parts,
// localAccount, tovikAuthAccount and user, so they share one id and the same times.
Json ApiService::UserModel(const AccountRow& account) {
    Json emailAuths = Json::array();
    for (const EmailAuthRow& auth : _database.EmailAuths(account.id))
        emailAuths.push_back({{"email", auth.email}, {"verified", false}, {"createdAt", auth.createdAt}});
    // An account that has not logged in yet reports its creation time.
    const std::string lastLogin = account.lastLoginAt.empty() ? account.createdAt : account.lastLoginAt;
    const Json deletedAt = account.deletedAt ? Json(*account.deletedAt) : Json(nullptr);
    // Members missing from the seed's store fall back to the given defaults. The key comes from
    // the settings, so it is the one that sign-up and login compare against.
    Json store = {{"id", _seed.store.value("id", 1)},
                  {"name", _seed.store.value("name", "")},
                  {"description", _seed.store.value("description", "")},
                  {"key", _settings.storeKey},
                  {"meta", _seed.store.value("meta", Json())},
                  {"applePackageName", _seed.store.value("applePackageName", "")},
                  {"googlePackageName", _seed.store.value("googlePackageName", "")},
                  {"withProfiles", _seed.store.value("withProfiles", false)}};
    return {{"localAccount",
             {{"id", account.id}, {"createdAt", account.createdAt}, {"updatedAt", account.updatedAt}, {"underDeletionAt", deletedAt}}},
            {"tovikAuthAccount",
             {{"id", account.id},
              {"name", ""},
              {"email", account.email},
              {"allowMarketing", false},
              {"lastLoginAt", lastLogin},
              {"lastUsedAt", lastLogin},
              {"createdAt", account.createdAt},
              {"updatedAt", account.updatedAt},
              {"deletedAt", deletedAt},
              {"emailAuths", emailAuths},
              {"providerAuths", Json::array()}}},
            {"store", store},
            {"user",
             {{"id", account.id},
              {"createdAt", account.createdAt},
              {"updatedAt", account.updatedAt},
              {"state", nullptr},
              {"meta", nullptr},
              {"locale", nullptr},
              {"maxNumberOfProfiles", 1}}}};
}

// Database times come from the injected clock as ISO text, while tokens take the same clock in
// plain seconds.
std::string ApiService::Now() const {
    return Engine::Text::IsoDate::Format(std::chrono::system_clock::time_point(std::chrono::seconds(_now())));
}

}  // namespace Backend
