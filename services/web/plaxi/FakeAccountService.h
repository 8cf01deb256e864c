/*
 * Answers account questions straight from public fields, which a test fills in and may change
 * between calls. Nothing here is derived: a sign-in or a refresh leaves the user id and the token
 * as they were, so a test that needs them to change sets the fields itself.
 */
#pragma once

// For the placement tests (header only, not part of the library).

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "services/account/IUserAccountService.h"

namespace Runtime::Plaxi::Testing {

// The account as the placement service reads it, set by the test; records the sign-ins with a
// page's token and the refreshes it is asked for.
class FakeAccountService final : public User::IUserAccountService {
public:
    // Handlers are dropped, so code that subscribes through this fake is never called back.
    void AddUserAuthorized(AccountEvent) override {}
    void RemoveUserAuthorized(const AccountEvent&) override {}
    void AddUserLogout(AccountEvent) override {}
    void RemoveUserLogout(const AccountEvent&) override {}
    bool IsSignedIn() const override { return false; }
    Engine::Async::Task<> InitAsync() override { return {}; }
    std::int32_t GetUserId() const override { return userId; }
    std::string GetEmail() const override { return {}; }
    std::optional<std::vector<User::ProviderAuths>> GetProviderAuths() const override { return std::nullopt; }
    std::string GetDeviceId() override { return deviceId; }
    // The flag and the text are independent fields: with ajwtStored false the call still returns
    // whatever ajwt holds, so callers have to look at `loaded`.
    std::string GetAJWT(bool& loaded) override {
        loaded = ajwtStored;
        return ajwt;
    }
    std::int32_t GetUserId(bool& loaded) const override {
        loaded = userKnown;
        return userId;
    }
    // Not a coroutine, so the exception leaves the call itself and not the returned task; an
    // unexpected login shows up even when nobody awaits it.
    Engine::Async::Task<User::UserModel> LogInAsync(std::string, std::string, Engine::Async::CancellationToken) override {
        throw std::logic_error("not used");
    }
    Engine::Async::Task<User::UserModel> RegisterUserAsync(std::string, std::string, Engine::Async::CancellationToken) override {
        throw std::logic_error("not used");
    }
    Engine::Async::Task<User::UserModel> LogOut(Engine::Async::CancellationToken) override { throw std::logic_error("not used"); }
    Engine::Async::Task<User::UserModel> DeleteAccount(Engine::Async::CancellationToken) override {
        throw std::logic_error("not used");
    }
    Engine::Async::Task<> UpdateUserData() override {
        ++updates;
        return {};
    }
    Engine::Async::Task<> SignWithAJWT(std::string token) override {
        // Kept in call order with repeats, so a test can tell one sign-in from two with the same
        // token.
        signedWith.push_back(std::move(token));
        return {};
    }

    std::string deviceId = "Pixel 7-4f1c2b7e-0d5a-4c9b-8e21-6a3f9d0b5c17";
    std::int32_t userId = 0;
    bool userKnown = false;
    std::string ajwt;
    bool ajwtStored = false;
    std::vector<std::string> signedWith;
    int updates = 0;
};

}  // namespace Runtime::Plaxi::Testing
