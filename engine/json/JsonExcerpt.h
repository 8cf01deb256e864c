#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// What error messages show of a value read from outside. An excerpt is built without writing out
// more of the value than it shows, so a huge or deeply nested value costs no more than its
// excerpt; values of secret fields are never shown, only their kind and length.

inline constexpr std::size_t kExcerptLength = 40;

// The value's compact JSON spelling, cut to `maxLength` characters ending in "...".
template <class JsonType>
std::string JsonExcerpt(const JsonType& value, std::size_t maxLength = kExcerptLength);

// `text` as it is, cut the same way.
std::string CutText(std::string_view text, std::size_t maxLength = kExcerptLength);

// `text` spelt as a JSON string and cut the same way: "\"Curova.Tests.Dog\"".
std::string QuotedExcerpt(std::string_view text, std::size_t maxLength = kExcerptLength);

// The kind and the excerpt ("a string \"four\""), or for a secret the kind and length alone ("a
// string of 12 characters", "an array of 3 items").
template <class JsonType>
std::string DescribeFound(const JsonType& value, bool secret);

// "expected <expected>, found " and what DescribeFound shows of the value.
template <class JsonType>
std::string ExpectedButFound(const char* expected, const JsonType& found, bool secret);

// Whether a field of that name holds a secret: a pass phrase, password, salt, key, token, cookie
// or credential, in any spelling ("_passPhrase", "apiKey", "session_token"); "keys" or
// "monkey" do not count.
bool IsSecretName(std::string_view name);

}  // namespace Engine
