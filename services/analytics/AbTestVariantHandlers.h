#pragma once

#include "services/analytics/IAbTestVariantHandler.h"
#include "services/analytics/UserGroupInfo.h"

namespace Analytics {

// Lets every user take part.
class ExampleAbTestVariantHandler final : public IAbTestVariantHandler {
public:
    Engine::Async::Task<bool> CanGet() override { return Engine::Async::Task<bool>::FromResult(true); }
};

// Lets one of the four groups (new or old user, in the USA or not) take part. The new-or-old
// question comes first; the country is asked only when that answer fits the group.
template <bool kNewUsers, bool kInUsa>
class UserGroupVariantHandler final : public IAbTestVariantHandler {
public:
    Engine::Async::Task<bool> CanGet() override {
        const bool allowed = UserGroupInfo::IsNewUser() == kNewUsers && UserGroupInfo::IsFromUsa() == kInUsa;
        return Engine::Async::Task<bool>::FromResult(allowed);
    }
};

using NewUsersUsaVariantHandler = UserGroupVariantHandler<true, true>;
using NewUsersNotUsaVariantHandler = UserGroupVariantHandler<true, false>;
using OldUsersUsaVariantHandler = UserGroupVariantHandler<false, true>;
using OldUsersNotUsaVariantHandler = UserGroupVariantHandler<false, false>;

}  // namespace Analytics
