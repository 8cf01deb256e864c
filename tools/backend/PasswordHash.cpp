/*
 * Makes and checks salted password hashes that carry their own parameters. Make writes the scheme,
 * iteration count, salt and hash into one string; Verify splits it, repeats the derivation with
 * the values read back and compares. Because Verify takes the count and lengths from the string,
 * older entries still verify after Make is called with another count.
 */
#include "tools/backend/PasswordHash.h"

#include <charconv>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/HmacSha256.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"

namespace Backend {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kHashSize = 32;
// Bounds a stored count read back, so a damaged row cannot stall the server.
constexpr int kMaxIterations = 10'000'000;

// The parts point into `text` and are valid no longer than it. Empty parts are kept: "a$$b" gives
// "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::string PasswordHash::Make(std::string_view password, int iterations) {
    const std::vector<std::uint8_t> salt = Engine::Crypto::SecureRandom::Bytes(kSaltSize);
    const std::vector<std::uint8_t> hash = Engine::Crypto::Pbkdf2::DeriveSha256(password, salt, iterations, kHashSize);
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + Engine::Crypto::Base64::Encode(salt) + "$" +
        Engine::Crypto::Base64::Encode(hash);
}

bool PasswordHash::Verify(std::string_view password, std::string_view stored) {
    const std::vector<std::string_view> parts = Split(stored, '$');
    if (parts.size() != 4 || parts[0] != kScheme) return false;
    int iterations = 0;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    // The end check refuses trailing characters such as in "1000x", which from_chars would read as
    // 1000. An overflowing number comes back as an error.
    if (error != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1 || iterations > kMaxIterations)
        return false;
    const auto salt = Engine::Crypto::Base64::Decode(parts[2]);
    const auto hash = Engine::Crypto::Base64::Decode(parts[3]);
    if (!salt || !hash || hash->empty()) return false;
    // Deriving as many bytes as were stored keeps both sides equal in length.
    const std::vector<std::uint8_t> candidate =
        Engine::Crypto::Pbkdf2::DeriveSha256(password, *salt, iterations, hash->size());
    return Engine::Crypto::ConstantTimeEquals(candidate, *hash);
}

}  // namespace Backend
