/*
 * Issues and checks tokens of the form header.payload.signature, each part in base64url. Issue
 * signs the text of the first two parts with HMAC-SHA-256 under _secret; Verify checks the
 * signature over the same characters as received, before it parses the payload. Both use the fixed
 * Header() text, so a token with a different header is refused even when its signature matches.
 */
#include "tools/backend/Jwt.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/crypto/Base64.h"
#include "engine/crypto/HmacSha256.h"
#include "engine/crypto/SecureRandom.h"

namespace Backend {
namespace {

using Engine::Crypto::Base64;
using Engine::Crypto::HmacSha256;

// Base64url without padding (RFC 7515).
std::string ToBase64Url(std::span<const std::uint8_t> bytes) {
    std::string text = Base64::Encode(bytes);
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}
std::string ToBase64Url(std::string_view text) {
    return ToBase64Url(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    // Four characters carry three bytes, so a remainder of 1 cannot occur: one character holds 6
    // bits, less than a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string padded(text);
    for (char& c : padded) {
        if (c == '+' || c == '/' || c == '=') return std::nullopt;
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    // 11 characters leave a remainder of 3 and get one '='; 16 leave 0, and the outer % 4 turns
    // the resulting 4 into none.
    padded.append((4 - padded.size() % 4) % 4, '=');
    const auto bytes = Base64::Decode(padded);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

const std::string& Header() {
    static const std::string header = ToBase64Url(R"({"alg":"HS256","typ":"JWT"})");
    return header;
}

}  // namespace

Jwt::Jwt(std::vector<std::uint8_t> secret) : _secret(std::move(secret)) {}

std::string Jwt::Issue(int accountId, std::int64_t issuedAtSeconds) const {
    const nlohmann::ordered_json payload = {{"sub", std::to_string(accountId)},
                                            {"iat", issuedAtSeconds},
                                            {"jti", ToBase64Url(Engine::Crypto::SecureRandom::Bytes(12))}};
    const std::string signingInput = Header() + "." + ToBase64Url(payload.dump());
    return signingInput + "." + ToBase64Url(HmacSha256::Compute(_secret, signingInput));
}

std::optional<int> Jwt::Verify(std::string_view token) const {
    const std::size_t firstDot = token.find('.');
    const std::size_t lastDot = token.rfind('.');
    if (firstDot == std::string_view::npos || firstDot == lastDot) return std::nullopt;
    const std::string_view signingInput = token.substr(0, lastDot);
    const auto signature = FromBase64Url(token.substr(lastDot + 1));
    if (!signature ||
        !HmacSha256::Verify(_secret, signingInput,
                            std::span(reinterpret_cast<const std::uint8_t*>(signature->data()), signature->size())))
        return std::nullopt;
    // Signed by us: the header is ours unless the secret leaked, but check it all the same.
    if (token.substr(0, firstDot) != Header()) return std::nullopt;
    const auto payloadText = FromBase64Url(token.substr(firstDot + 1, lastDot - firstDot - 1));
    if (!payloadText) return std::nullopt;
    // With false as its last argument parse returns a discarded value instead of throwing, and
    // is_object() is false for that.
    const nlohmann::json payload = nlohmann::json::parse(*payloadText, nullptr, false);
    if (!payload.is_object() || !payload.contains("sub") || !payload["sub"].is_string()) return std::nullopt;
    const std::string& subject = payload["sub"].get_ref<const std::string&>();
    int accountId = 0;
    const auto [end, error] = std::from_chars(subject.data(), subject.data() + subject.size(), accountId);
    // from_chars stops at the first character that does not fit, so "12x" ends early and is
    // refused; "-3" parses but fails the sign test, and a number too large for int sets error.
    if (error != std::errc() || end != subject.data() + subject.size() || accountId <= 0) return std::nullopt;
    return accountId;
}

}  // namespace Backend
