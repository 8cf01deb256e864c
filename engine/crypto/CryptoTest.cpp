/*
 * Checks the crypto helpers against published vectors, round trips and inputs that must be
 * refused. Digests, codes and derived keys are compared as lower-case hex text, which two small
 * helpers convert from and to. Random output has no expected value, so its tests look at size,
 * shape and distinctness. The certificate test asks OpenSSL's own verifier whether the chain,
 * dates and names hold. No test leaves state behind for another, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CertificateSet.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/HmacSha256.h"
#include "engine/crypto/PercentEncoding.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha1.h"
#include "engine/crypto/Sha256.h"

namespace Engine::Crypto {
namespace {

// Takes two digits per byte, so "603d" gives 0x60 and 0x3d. An odd digit at the end is dropped, so
// constants need an even count.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// A template, so that fixed-size digests and vectors both fit. The high half of the byte comes
// first: 0x5a gives "5a".
template <class Bytes>
std::string ToHex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

// The 56-character message is a boundary case: with the marker byte and the 8-byte length it no
// longer fits one 64-byte block, so padding spills into a second. The million-byte input covers
// many blocks.
TEST(Sha1, MatchesPublishedVectors) {
    struct Case {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases) {
        // The label is cut to 20 characters, so that a failure with the million-byte input stays
        // readable.
        SCOPED_TRACE(c.input.substr(0, 20));
        EXPECT_EQ(ToHex(Sha1::Hash(c.input)), c.digest);
    }
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt): four blocks; PKCS#7 then adds one block of 0x10.
constexpr const char* kNistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr const char* kNistIv = "000102030405060708090a0b0c0d0e0f";
constexpr const char* kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710";
// These are the four blocks of the vector alone, without the padding block that Encrypt appends.
constexpr const char* kNistCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461"
    "b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(Aes256Cbc, MatchesNistVectorAndRoundTrips) {
    const auto key = FromHex(kNistKey);
    const auto iv = FromHex(kNistIv);
    const auto cipher = Aes256Cbc::Encrypt(FromHex(kNistPlain), key, iv);
    // 64 bytes fill four blocks exactly and padding adds a fifth, hence 80. This is an ASSERT
    // because the next line reads 64 bytes and would run past a shorter result.
    ASSERT_EQ(cipher.size(), 80u);
    EXPECT_EQ(ToHex(std::vector(cipher.begin(), cipher.begin() + 64)), kNistCipher);
    // Decryption gets all 80 bytes, since the padding it checks sits in the last block.
    EXPECT_EQ(ToHex(Aes256Cbc::Decrypt(cipher, key, iv)), kNistPlain);
}

// The lengths sit on both sides of a block boundary, where a padding mistake would show, and
// include the empty input.
TEST(Aes256Cbc, PadsEveryLengthAndRejectsBadInput) {
    const auto key = FromHex(kNistKey);
    const auto iv = FromHex(kNistIv);
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        SCOPED_TRACE(length);
        const std::vector<std::uint8_t> plain(length, 0x5a);
        const auto cipher = Aes256Cbc::Encrypt(plain, key, iv);
        // 15 bytes give (0 + 1) * 16 = 16, while 16 bytes give (1 + 1) * 16 = 32.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(Aes256Cbc::Decrypt(cipher, key, iv), plain);
    }
    auto cipher = Aes256Cbc::Encrypt(std::vector<std::uint8_t>(20, 1), key, iv);
    auto otherKey = key;
    // One changed key bit scrambles the decrypted last block. A wrong key can still give valid
    // padding by chance, but key, IV and plaintext are fixed here, so the outcome is the same on
    // every run.
    otherKey[0] ^= 1;
    EXPECT_THROW(Aes256Cbc::Decrypt(cipher, otherKey, iv), CryptoError);   // bad padding
    // 17 bytes are not whole blocks, and the empty input below is refused although 0 divides
    // evenly by 16.
    EXPECT_THROW(Aes256Cbc::Decrypt(std::vector<std::uint8_t>(17), key, iv), CryptoError);
    EXPECT_THROW(Aes256Cbc::Decrypt({}, key, iv), CryptoError);
    // Here the old ciphertext is merely some plaintext; the 16-byte key, and the 8-byte IV below,
    // are what must be refused.
    EXPECT_THROW(Aes256Cbc::Encrypt(cipher, std::vector<std::uint8_t>(16), iv), CryptoError);
    EXPECT_THROW(Aes256Cbc::Encrypt(cipher, key, std::vector<std::uint8_t>(8)), CryptoError);
}

// Uses the same messages as the SHA-1 test, so the block boundary and the long input are covered
// for this digest too.
TEST(Sha256, MatchesPublishedVectors) {
    struct Case {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 20));
        EXPECT_EQ(ToHex(Sha256::Hash(c.input)), c.digest);
    }
}

// RFC 4231, test cases 1, 2, 3 and 6 (a key longer than the block is hashed first).
TEST(HmacSha256, MatchesRfc4231AndVerifiesOnlyItsOwnCode) {
    struct Case {
        std::vector<std::uint8_t> key;
        std::string data;
        const char* mac;
    } cases[] = {
        {std::vector<std::uint8_t>(20, 0x0b), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {{'J', 'e', 'f', 'e'}, "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::vector<std::uint8_t>(20, 0xaa), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {std::vector<std::uint8_t>(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.substr(0, 20));
        const auto mac = HmacSha256::Compute(c.key, c.data);
        EXPECT_EQ(ToHex(mac), c.mac);
        EXPECT_TRUE(HmacSha256::Verify(c.key, c.data, mac));
        auto forged = mac;
        // Changes one bit of the last byte, which a comparison that stopped early would miss.
        forged[31] ^= 1;
        EXPECT_FALSE(HmacSha256::Verify(c.key, c.data, forged));
        EXPECT_FALSE(HmacSha256::Verify(c.key, c.data + ".", mac));
        // A correct but shortened code must fail too: the first 16 bytes alone are not accepted.
        EXPECT_FALSE(HmacSha256::Verify(c.key, c.data, std::span(mac).first(16)));
    }
}

// One and two iterations tell the first round from the chained ones. The 64-byte case needs two
// SHA-256 outputs of 32 bytes, so it also covers joining derived blocks.
TEST(Pbkdf2, MatchesPublishedVectors) {
    const std::string salt = "salt";
    const std::string nacl = "NaCl";
    const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    struct Case {
        const char* password;
        std::vector<std::uint8_t> salt;
        int iterations;
        std::size_t length;
        const char* key;
    } cases[] = {
        {"password", bytes(salt), 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", bytes(salt), 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", bytes(salt), 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"Password", bytes(nacl), 80000, 64,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iterations);
        EXPECT_EQ(ToHex(Pbkdf2::DeriveSha256(c.password, c.salt, c.iterations, c.length)), c.key);
    }
    // Zero iterations and zero length are refused rather than giving an empty or unstretched key.
    EXPECT_THROW(Pbkdf2::DeriveSha256("password", bytes(salt), 0, 32), CryptoError);
    EXPECT_THROW(Pbkdf2::DeriveSha256("password", bytes(salt), 1, 0), CryptoError);
}

// The server certificate names 127.0.0.1 and localhost, both certificates chain to the
// authority, and they stay valid for the span asked for.
TEST(CertificateSet, ChainsToItsAuthorityForTheWholeValidity) {
    using namespace std::chrono_literals;
    const CertificateSet set = CertificateSet::Generate("Backend CA", 10 * 365 * 24h);
    // The BIO reads straight from the string, which has to outlive it; the parsed certificate does
    // not depend on either. The caller frees the result.
    const auto read = [](const std::string& pem) {
        BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
        X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        return certificate;
    };
    X509* authority = read(set.caPem);
    X509_STORE* store = X509_STORE_new();
    // The store takes its own reference, so `authority` is still freed separately at the end.
    X509_STORE_add_cert(store, authority);
    // Nine years lies inside the ten asked for above, with a year to spare.
    const std::time_t inNineYears = std::time(nullptr) + 9L * 365 * 24 * 3600;
    for (const std::string* pem : {&set.serverCertificatePem, &set.clientCertificatePem}) {
        X509* certificate = read(*pem);
        ASSERT_NE(certificate, nullptr);
        X509_STORE_CTX* context = X509_STORE_CTX_new();
        X509_STORE_CTX_init(context, store, certificate, nullptr);
        EXPECT_EQ(X509_verify_cert(context), 1) << X509_verify_cert_error_string(X509_STORE_CTX_get_error(context));
        // A context serves one verification, so it is cleaned and initialised again before the
        // second. The later time is set after that, because initialising resets the parameters.
        X509_STORE_CTX_cleanup(context);
        X509_STORE_CTX_init(context, store, certificate, nullptr);
        X509_STORE_CTX_set_time(context, 0, inNineYears);
        EXPECT_EQ(X509_verify_cert(context), 1) << "still valid in nine years";
        X509_STORE_CTX_free(context);
        X509_free(certificate);
    }
    X509* server = read(set.serverCertificatePem);
    // The address and the host name are matched against different kinds of alternative name, so
    // each needs its own check.
    EXPECT_EQ(X509_check_ip_asc(server, "127.0.0.1", 0), 1);
    EXPECT_EQ(X509_check_host(server, "localhost", 0, 0, nullptr), 1);
    // Compared with 1 rather than 0, as OpenSSL returns 0 for a mismatch and negative values for
    // errors.
    EXPECT_NE(X509_check_host(server, "example.org", 0, 0, nullptr), 1);
    X509_free(server);
    X509_STORE_free(store);
    X509_free(authority);
    // Shows that the stored PEM parses and a bundle is produced, not that the bundle opens with
    // the password.
    EXPECT_FALSE(set.ClientPkcs12("pass").empty());
}

// Two independent 32-byte draws coincide with probability 2^-256, so equal buffers would mean the
// generator repeats itself.
TEST(SecureRandom, FillsDistinctBuffers) {
    const auto a = SecureRandom::Bytes(32);
    const auto b = SecureRandom::Bytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
}

TEST(Guid, IsVersionFourInLowerCase) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = Guid::NewGuid();
        ASSERT_TRUE(Guid::IsWellFormed(guid)) << guid;
        // Index 14 opens the third group and holds the version. Index 19 opens the fourth, where
        // top bits fixed at 10 leave only 8, 9, a or b.
        EXPECT_EQ(guid[14], '4') << guid;
        EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
        // Tested separately, since IsWellFormed also accepts upper case.
        for (char c : guid) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << guid;
        seen.insert(guid);
    }
    // The set drops duplicates, so 200 entries mean that no identifier came twice.
    EXPECT_EQ(seen.size(), 200u);
    // The first has enough digits but no hyphens; the second has the right shape but ends in a
    // letter that is not hexadecimal.
    EXPECT_FALSE(Guid::IsWellFormed("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(Guid::IsWellFormed("01234567-89ab-cdef-0123-456789abcdeg"));
}

// Lengths 0 to 6 cover each remainder after division by three. The bytes 0xfb 0xff start with the
// digits 62 and 63, so they reach '+' and '/'.
TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        const auto decoded = Base64::Decode(c.encoded);
        // Stops here on nullopt, because the next line dereferences the result.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
    }
    // In turn: a wrong length, '=' before a digit, three '=' signs, a foreign character, a space
    // that also spoils the length, and '=' at the front.
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v!A==", "Zm 9v", "=Zm9"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Base64::Decode(bad));
    }
}

TEST(PercentEncoding, EscapesDataComponents) {
    struct Case {
        const char* plain;
        const char* escaped;
    } cases[] = {
        {"Az09-._~", "Az09-._~"},
        {"a b\nc", "a%20b%0Ac"},
        {"Game: Clinic", "Game%3A%20Clinic"},
        {"?&=/+#%", "%3F%26%3D%2F%2B%23%25"},
        {"\xc3\xa9", "%C3%A9"},  // é in UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(PercentEncoding::Escape(c.plain), c.escaped);
        EXPECT_EQ(PercentEncoding::Unescape(c.escaped), c.plain);
    }
    // Escape writes upper-case digits, so lower-case input needs its own check outside the round
    // trips.
    EXPECT_EQ(PercentEncoding::Unescape("%c3%a9"), "\xc3\xa9");
    // These cover an escape with no digits, with one digit, with letters that are not hexadecimal,
    // and cut off after other text.
    for (const char* bad : {"%", "%4", "%zz", "a%2"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PercentEncoding::Unescape(bad));
    }
}

}  // namespace
}  // namespace Engine::Crypto
