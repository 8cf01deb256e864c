#include "services/account/TokenHolder.h"

#include "engine/core/Log.h"
#include "services/account/Detail/TokenMapJson.h"
#include "services/account/KeychainConfig.h"

namespace Monetization::Account::TokenHolders {
namespace {

constexpr const char* kTokensKey = "token_second";
constexpr const char* kCurrentIdKey = "token_id";
constexpr const char* kOlderTokensKey = "token";
constexpr std::int64_t kWrongId = -1;

}  // namespace

TokenHolder::TokenHolder(const iOSKeychain::KeychainConfig& keychainConfigSync,
                         const iOSKeychain::KeychainConfig& keychainConfigLocal)
    : _keychainSync(keychainConfigSync), _keychainLocal(keychainConfigLocal) {
    const std::string tokens = _keychainSync.GetValue(kTokensKey);
    const std::string currentId = _keychainLocal.GetValue(kCurrentIdKey);
    const char* reading = kTokensKey;
    try {
        if (!tokens.empty()) {
            for (auto& [id, token] : iOSKeychain::Detail::ParseTokenMap(tokens)) _tokens[id] = std::move(token);
        }
        reading = kCurrentIdKey;
        if (!currentId.empty()) _currentID = iOSKeychain::Detail::ParseAccountId(currentId);
    } catch (const iOSKeychain::Detail::TokenMapError& error) {
        Engine::Log::Warning(std::string("[TokenHolder] Cannot read \"") + reading + "\": " + error.what());
    }
    std::string ids = "[TokenHolder] Account ids with a stored token:";
    for (const auto& entry : _tokens) ids += "\n" + std::to_string(entry.first);
    Engine::Log::Info(ids);
}

std::string TokenHolder::GetTokenFirst() {
    const std::string older = _keychainSync.GetValue(kOlderTokensKey);
    Engine::Log::Info(std::string("[TokenHolder] Reading the older token entry \"") + kOlderTokensKey + "\"");
    try {
        const auto entries = iOSKeychain::Detail::ParseTokenMap(older);
        return entries.empty() ? std::string() : entries.front().second;
    } catch (const iOSKeychain::Detail::TokenMapError& error) {
        Engine::Log::Warning(std::string("[TokenHolder] Cannot read \"") + kOlderTokensKey + "\": " + error.what());
        return {};
    }
}

void TokenHolder::SetCurrentID(std::int64_t id) {
    _currentID = id;
    _keychainLocal.SetValue(kCurrentIdKey, std::to_string(id));
}

std::string TokenHolder::GetToken() {
    if (_currentID <= 0) {
        Engine::Log::Info("[TokenHolder] Device without account id");
        return {};
    }
    Engine::Log::Info("[TokenHolder] Current device account id: " + std::to_string(_currentID));
    const auto it = _tokens.find(_currentID);
    return it == _tokens.end() ? std::string() : it->second;
}

void TokenHolder::SaveToken(std::int64_t id, const std::string& ajwt) {
    if (id == kWrongId) {
        Engine::Log::Error("Wrong user id for token");
        return;
    }
    std::map<std::int64_t, std::string> tokens = _tokens;
    tokens[id] = ajwt;
    const std::string text = iOSKeychain::Detail::WriteTokenMap(tokens);  // a token it refuses changes nothing
    _tokens = std::move(tokens);
    _keychainSync.SetValue(kTokensKey, text);
    Engine::Log::Info("[TokenHolder] Stored a new shared token for account id " + std::to_string(id));
}

void TokenHolder::DeleteToken(std::int64_t id) {
    if (id == kWrongId) {
        Engine::Log::Error("Wrong user id for token");
        return;
    }
    _tokens.erase(id);
    _keychainSync.SetValue(kTokensKey, iOSKeychain::Detail::WriteTokenMap(_tokens));
}

}  // namespace Monetization::Account::TokenHolders
