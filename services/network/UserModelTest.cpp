/*
 * Checks how the backend's JSON answers about the user and the sign-in become models: member names
 * match in any letter case, absent parts stay empty and free-form members keep their raw JSON.
 * Each test reads through the lenient deserializer and asserts that there is a result before
 * looking into it; the last one also writes its model back.
 */
#include "services/network/UserModel.h"

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "services/network/Response.h"
#include "services/network/SignModel.h"

namespace Runtime::User {
namespace {

using Engine::Text::JsonSerializer;

TEST(UserModel, AWhoAmIAnswerInAnyLetterCase) {
    // The text says "id" and "tovikAuthAccount" where the models describe "ID" and
    // "TovikAuthAccount", so a match by exact case would leave the parts empty. "unknownMember"
    // has no place in Store and must not make the read fail.
    const auto envelope = JsonSerializer::DeserializeLenient<Network::Response<UserModel>>(R"({"data": {
        "localAccount": {"id": 5, "createdAt": "2024-03-01T08:00:00Z", "underDeletionAt": null},
        "tovikAuthAccount": {"id": 77, "email": "guest-77@accounts.example", "lastLoginAt": "2024-03-02T09:30:00.5Z",
                             "deletedAt": {"at": "soon"}, "emailAuths": [{"email": "a@b.c", "verified": true}],
                             "providerAuths": [{"provider": "store", "id": 1, "accountId": 77, "providerId": "p-1"}]},
        "store": {"id": 3, "key": "clinic", "meta": [1, "two"], "withProfiles": true, "unknownMember": 1},
        "user": {"id": 9, "state": "active", "locale": null, "maxNumberOfProfiles": 4}
    }})");
    ASSERT_TRUE(envelope && envelope->Data);
    const UserModel& user = *envelope->Data;
    ASSERT_TRUE(user.TovikAuthAccount);
    EXPECT_EQ(user.TovikAuthAccount->ID, 77);
    EXPECT_EQ(user.TovikAuthAccount->Email, "guest-77@accounts.example");
    // The half second has to survive reading and writing, neither dropped nor padded to more
    // digits.
    EXPECT_EQ(Engine::Text::IsoDate::Format(user.TovikAuthAccount->LastLoginAt), "2024-03-02T09:30:00.5Z");
    EXPECT_EQ(user.TovikAuthAccount->DeletedAt, Engine::Text::JsonNode::parse(R"({"at":"soon"})"))
        << "any JSON value as read";
    ASSERT_EQ(user.TovikAuthAccount->EmailAuths.size(), 1u);
    EXPECT_TRUE(user.TovikAuthAccount->EmailAuths[0].Verified);
    ASSERT_EQ(user.TovikAuthAccount->ProviderAuths.size(), 1u);
    EXPECT_EQ(user.TovikAuthAccount->ProviderAuths[0].ProviderId, "p-1");
    ASSERT_TRUE(user.LocalAccount);
    EXPECT_EQ(user.LocalAccount->ID, 5);
    EXPECT_TRUE(user.LocalAccount->UnderDeletionAt.is_null());
    ASSERT_TRUE(user.Store);
    EXPECT_EQ(user.Store->Meta, Engine::Text::JsonNode::parse(R"([1,"two"])"));
    EXPECT_TRUE(user.Store->WithProfiles);
    ASSERT_TRUE(user.User);
    EXPECT_EQ(user.User->State, "active");
    EXPECT_EQ(user.User->MaxNumberOfProfiles, 4);
}

TEST(UserModel, MissingPartsStayEmpty) {
    const auto user =
        JsonSerializer::DeserializeLenient<UserModel>(R"({"TovikAuthAccount": {"ID": 12, "Email": null}})");
    ASSERT_TRUE(user && user->TovikAuthAccount);
    EXPECT_EQ(user->TovikAuthAccount->ID, 12);
    // A null for a text member gives an empty string and does not fail the read.
    EXPECT_EQ(user->TovikAuthAccount->Email, "");
    EXPECT_TRUE(user->TovikAuthAccount->ProviderAuths.empty())
        << "no ProviderAuths member reads as an empty list";
    EXPECT_FALSE(user->LocalAccount);
    EXPECT_FALSE(user->Store);
    EXPECT_FALSE(user->User);
}

TEST(SignModel, CarriesTheTokenAndTheDoneFlag) {
    const auto sign = JsonSerializer::DeserializeLenient<SignModel>(R"({"done": true, "ajwt": "eyJ.x.y"})");
    ASSERT_TRUE(sign);
    EXPECT_TRUE(sign->Done);
    EXPECT_EQ(sign->Ajwt, "eyJ.x.y");
    // Writing uses the described names, not the lower-case ones that were read. Done comes first
    // because SignModel describes its base before its own member.
    EXPECT_EQ(JsonSerializer::Serialize(*sign), R"({"Done":true,"Ajwt":"eyJ.x.y"})");
}

}  // namespace
}  // namespace Runtime::User
