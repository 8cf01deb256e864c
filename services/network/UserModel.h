#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonTraits.h"

// The backend's answer about the user (who-am-I, log-out, account deletion) and its parts.
// Dates are ISO 8601 texts on the wire; members of the type JsonNode hold any JSON value as read.
// The game reads only the account's ID, Email and ProviderAuths; the rest is carried for the
// backend's sake.
namespace Runtime::User {

using Engine::Text::DateTime;
using Engine::Text::JsonNode;
using Engine::Text::JsonRecord;

struct EmailAuth {
    std::string Email;
    bool Verified = false;
    DateTime CreatedAt{};

    static void DescribeJson(JsonRecord<EmailAuth>& r) {
        r.Member("Email", &EmailAuth::Email)
            .Member("Verified", &EmailAuth::Verified)
            .Member("CreatedAt", &EmailAuth::CreatedAt);
    }
};

// A sign-in through another provider.
struct ProviderAuths {
    std::string Provider;
    std::int32_t Id = 0;
    std::int32_t AccountId = 0;
    std::string ProviderId;
    DateTime CreatedAt{};
    DateTime UpdatedAt{};

    static void DescribeJson(JsonRecord<ProviderAuths>& r) {
        r.Member("Provider", &ProviderAuths::Provider)
            .Member("Id", &ProviderAuths::Id)
            .Member("AccountId", &ProviderAuths::AccountId)
            .Member("ProviderId", &ProviderAuths::ProviderId)
            .Member("CreatedAt", &ProviderAuths::CreatedAt)
            .Member("UpdatedAt", &ProviderAuths::UpdatedAt);
    }
};

// The account on the backend. ID is the account id of analytics and of the token holder; Email
// is an address at the backend's fixed domain for accounts made by silent sign-up.
struct AuthAccount {
    std::int32_t ID = 0;
    std::string Name;
    std::string Email;
    bool AllowMarketing = false;
    DateTime LastLoginAt{};
    DateTime LastUsedAt{};
    DateTime CreatedAt{};
    DateTime UpdatedAt{};
    JsonNode DeletedAt;
    std::vector<EmailAuth> EmailAuths;
    std::vector<Runtime::User::ProviderAuths> ProviderAuths;  // empty when the answer has none

    static void DescribeJson(JsonRecord<AuthAccount>& r) {
        r.Member("ID", &AuthAccount::ID)
            .Member("Name", &AuthAccount::Name)
            .Member("Email", &AuthAccount::Email)
            .Member("AllowMarketing", &AuthAccount::AllowMarketing)
            .Member("LastLoginAt", &AuthAccount::LastLoginAt)
            .Member("LastUsedAt", &AuthAccount::LastUsedAt)
            .Member("CreatedAt", &AuthAccount::CreatedAt)
            .Member("UpdatedAt", &AuthAccount::UpdatedAt)
            .Member("DeletedAt", &AuthAccount::DeletedAt)
            .Member("EmailAuths", &AuthAccount::EmailAuths)
            .Member("ProviderAuths", &AuthAccount::ProviderAuths);
    }
};

struct LocalAccount {
    std::int32_t ID = 0;
    DateTime CreatedAt{};
    DateTime UpdatedAt{};
    JsonNode UnderDeletionAt;

    static void DescribeJson(JsonRecord<LocalAccount>& r) {
        r.Member("ID", &LocalAccount::ID)
            .Member("CreatedAt", &LocalAccount::CreatedAt)
            .Member("UpdatedAt", &LocalAccount::UpdatedAt)
            .Member("UnderDeletionAt", &LocalAccount::UnderDeletionAt);
    }
};

// The game's entry on the backend.
struct Store {
    std::int32_t ID = 0;
    std::string Name;
    std::string Description;
    std::string Key;
    JsonNode Meta;
    std::string ApplePackageName;
    std::string GooglePackageName;
    bool WithProfiles = false;

    static void DescribeJson(JsonRecord<Store>& r) {
        r.Member("ID", &Store::ID)
            .Member("Name", &Store::Name)
            .Member("Description", &Store::Description)
            .Member("Key", &Store::Key)
            .Member("Meta", &Store::Meta)
            .Member("ApplePackageName", &Store::ApplePackageName)
            .Member("GooglePackageName", &Store::GooglePackageName)
            .Member("WithProfiles", &Store::WithProfiles);
    }
};

struct User {
    std::int32_t ID = 0;
    DateTime CreatedAt{};
    DateTime UpdatedAt{};
    JsonNode State;
    JsonNode Meta;
    JsonNode Locale;
    std::int32_t MaxNumberOfProfiles = 0;

    static void DescribeJson(JsonRecord<User>& r) {
        r.Member("ID", &User::ID)
            .Member("CreatedAt", &User::CreatedAt)
            .Member("UpdatedAt", &User::UpdatedAt)
            .Member("State", &User::State)
            .Member("Meta", &User::Meta)
            .Member("Locale", &User::Locale)
            .Member("MaxNumberOfProfiles", &User::MaxNumberOfProfiles);
    }
};

// Who the user is; each part is absent when the answer has none. (Members share their types'
// names, so the types are named in full.)
struct UserModel {
    std::optional<Runtime::User::LocalAccount> LocalAccount;
    std::optional<AuthAccount> TovikAuthAccount;
    std::optional<Runtime::User::Store> Store;
    std::optional<Runtime::User::User> User;

    static void DescribeJson(JsonRecord<UserModel>& r) {
        r.Member("LocalAccount", &UserModel::LocalAccount)
            .Member("TovikAuthAccount", &UserModel::TovikAuthAccount)
            .Member("Store", &UserModel::Store)
            .Member("User", &UserModel::User);
    }
};

}  // namespace Runtime::User
