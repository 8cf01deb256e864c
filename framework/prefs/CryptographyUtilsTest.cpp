/*
 * Compares the key derivation and the cipher with vectors read from a JSON file, and checks that
 * input of a wrong length is refused and that another phrase does not give back the plain text.
 * The vectors are hex strings that FromHex turns into bytes; ToVector brings the fixed-size key
 * and IV arrays to the same type for comparison.
 */
#include "framework/prefs/CryptographyUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/crypto/CryptoError.h"
#include "engine/data/Json.h"

namespace Quen::SimpleIoC::AutoPrefs::Utils {
namespace {

std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    // Takes two digits at a time, so "0aff" gives 10 and 255. An odd last digit is dropped, and a
    // pair such as "zz" makes std::stoi throw.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

template <class Bytes>
std::vector<std::uint8_t> ToVector(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Vectors made by TestData/derive_vectors.py, which follows the derivation step by step.
TEST(CryptographyUtils, KeyAndIvMatchTheScriptedVectors) {
    const auto text = Engine::FileSystem::ReadText(std::filesystem::path(__FILE__).parent_path() /
                                                   "TestData/derive_vectors.json");
    ASSERT_TRUE(text);
    const Engine::Json vectors = Engine::Json::parse(*text);
    // Without this check an empty list would skip the loop and pass.
    ASSERT_EQ(vectors.size(), 3u);
    for (const Engine::Json& vector : vectors) {
        const std::string passPhrase = vector["passPhrase"];
        // Names the phrase in a failure message, since the checks are the same for each vector.
        SCOPED_TRACE(passPhrase);
        const std::vector<std::uint8_t> salt = FromHex(vector["salt"]);
        const CryptographyUtils::KeyAndIv derived = CryptographyUtils::DeriveKeyAndIv(passPhrase, salt);
        EXPECT_EQ(ToVector(derived.key), FromHex(vector["key"]));
        EXPECT_EQ(ToVector(derived.iv), FromHex(vector["iv"]));
        const std::vector<std::uint8_t> plain = FromHex(vector["plain"]);
        EXPECT_EQ(CryptographyUtils::Encrypt(plain, passPhrase, salt), FromHex(vector["cipher"]));
        EXPECT_EQ(CryptographyUtils::Decrypt(FromHex(vector["cipher"]), passPhrase, salt), plain);
    }
}

TEST(CryptographyUtils, DataThatDoesNotDecryptThrows) {
    const std::vector<std::uint8_t> salt(13, 7), plain(40, 1);
    const std::vector<std::uint8_t> cipher = CryptographyUtils::Encrypt(plain, "Phrase number 1", salt);
    // 15 bytes are one short of an AES block, so this fails whatever the key is.
    EXPECT_THROW(CryptographyUtils::Decrypt(std::vector<std::uint8_t>(15, 0), "Phrase number 1", salt),
                 Engine::Crypto::CryptoError);
    // Another key gives bad padding (or, one time in about 256, garbage): never the plain text.
    for (const char* other : {"Phrase number 2", "Phrase number 3", "Phrase number 4"}) {
        SCOPED_TRACE(other);
        try {
            EXPECT_NE(CryptographyUtils::Decrypt(cipher, other, salt), plain);
        } catch (const Engine::Crypto::CryptoError&) {
        }
    }
}

}  // namespace
}  // namespace Quen::SimpleIoC::AutoPrefs::Utils
