// Sign-in tokens and stored passwords.

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "tools/backend/Jwt.h"
#include "tools/backend/PasswordHash.h"

namespace Backend {
namespace {

TEST(Jwt, VerifiesOnlyItsOwnUntouchedTokens) {
    const Jwt jwt(std::vector<std::uint8_t>(32, 7));
    const Jwt other(std::vector<std::uint8_t>(32, 8));
    const std::string token = jwt.Issue(42, 1'700'000'000);
    EXPECT_EQ(jwt.Verify(token), 42);
    EXPECT_NE(jwt.Issue(42, 1'700'000'000), token) << "two tokens of one account differ";

    std::string flipped = token;
    flipped[flipped.find('.') + 3] ^= 1;
    const std::string unsignedToken = token.substr(0, token.rfind('.') + 1);
    // {"alg":"none"} with the same payload and signature.
    const std::string noneHeader = "eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0";
    const std::string algNone = noneHeader + token.substr(token.find('.'));
    for (const std::string& bad : {flipped, unsignedToken, algNone, std::string(""), std::string("a.b"), std::string("...")}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(jwt.Verify(bad), std::nullopt);
    }
    EXPECT_EQ(other.Verify(token), std::nullopt) << "another secret";
}

TEST(PasswordHash, SaltedAndVerifiedWithoutTheClearPassword) {
    const std::string stored = PasswordHash::Make("Secret Pass-Word 1", 1000);
    EXPECT_EQ(stored.find("Secret"), std::string::npos);
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$1000$", 0), 0u);
    EXPECT_NE(PasswordHash::Make("Secret Pass-Word 1", 1000), stored) << "a new salt each time";
    EXPECT_TRUE(PasswordHash::Verify("Secret Pass-Word 1", stored));
    EXPECT_FALSE(PasswordHash::Verify("secret Pass-Word 1", stored));
    EXPECT_FALSE(PasswordHash::Verify("", stored));
    for (const char* damaged : {"", "pbkdf2-sha256$1000$AAAA", "md5$1$AAAA$AAAA", "pbkdf2-sha256$0$AAAA$AAAA",
                                "pbkdf2-sha256$x$AAAA$AAAA", "pbkdf2-sha256$99999999999$AAAA$AAAA"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(PasswordHash::Verify("anything", damaged));
    }
}

}  // namespace
}  // namespace Backend
