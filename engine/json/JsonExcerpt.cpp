/*
 * Builds the short descriptions of JSON values that error messages show, and decides which names
 * mark a value as secret. Excerpts are made in two stages sharing one limit: the Append functions
 * write until the text is longer than the limit, then Cut shortens it and adds the dots. For
 * secrets DescribeFound bypasses the excerpt and reports a size instead. IsSecretName only judges
 * a name; callers pass the verdict on as a flag.
 */
#include "engine/json/JsonExcerpt.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonKind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace Engine {
namespace {

// Appends `text` as a JSON string, only as much of it as can still be shown.
void AppendQuoted(std::string_view text, std::string& out, std::size_t budget) {
    // Room is counted in bytes before escaping, so quotes and escapes may carry `out` past the
    // budget. A shortened string does so every time, by its two quotes at least, and that overrun
    // is what tells Cut to add the dots.
    const std::size_t room = budget > out.size() ? budget - out.size() : 0;
    const std::string_view shown = text.substr(0, room);
    // A cut UTF-8 sequence is spelt as U+FFFD instead of failing.
    out += nlohmann::json(std::string(shown)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends the value's compact spelling until `out` holds more than `budget` characters; each
// level adds at least one character, so the recursion is as deep as the budget at most.
template <class JsonType>
void AppendExcerpt(const JsonType& value, std::string& out, std::size_t budget) {
    // The test is "more than", not "at least": a value of exactly `budget` characters is shown
    // whole, and only a longer one may stop early.
    if (out.size() > budget) return;
    if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const JsonType& item : value) {
            // Leaves the bracket unclosed; `out` is already over the budget, so Cut replaces its
            // end anyway.
            if (out.size() > budget) return;
            if (!std::exchange(first, false)) out += ',';
            AppendExcerpt(item, out, budget);
        }
        out += ']';
    } else if (value.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (out.size() > budget) return;
            if (!std::exchange(first, false)) out += ',';
            AppendQuoted(it.key(), out, budget);
            out += ':';
            AppendExcerpt(it.value(), out, budget);
        }
        out += '}';
    } else if (value.is_string()) {
        AppendQuoted(value.template get_ref<const typename JsonType::string_t&>(), out, budget);
    } else {
        out += value.dump();  // a number, a boolean or null: short
    }
}

// Cuts to `maxLength` with "...", never inside a UTF-8 sequence.
std::string Cut(std::string text, std::size_t maxLength) {
    if (text.size() <= maxLength) return text;
    // Reserves three bytes for the dots, then steps back over continuation bytes (10xxxxxx) to the
    // start of a character. With a limit of 40, a two-byte letter at 36 and 37 moves the cut from
    // 37 to 36, so the result has 39 bytes.
    std::size_t end = maxLength > 3 ? maxLength - 3 : 0;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text + "...";
}

// Counts the bytes that are not UTF-8 continuation bytes, one per character: "\xC3\xA9t\xC3\xA9"
// has five bytes and three characters.
std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The words of a name: "_passPhrase" -> pass, phrase; "API_KEY2" -> api, key.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool upper = std::isupper(c) != 0;
        // A capital starts a word after anything but a capital ("apiKey" splits before K), or at
        // the end of a run of capitals when a small letter follows ("HTTPCookie" gives http,
        // cookie). A non-empty `word` implies i > 0, so name[i - 1] exists.
        const bool startsWord =
            upper && !word.empty() &&
            (!std::isupper(static_cast<unsigned char>(name[i - 1])) ||
             (i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]))));
        // Anything but a letter ends the current word and is itself dropped, so digits and
        // underscores both separate words.
        if (!std::isalpha(c) || startsWord) {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
            if (!std::isalpha(c)) continue;
        }
        word.push_back(static_cast<char>(std::tolower(c)));
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

template <class JsonType>
std::string JsonExcerpt(const JsonType& value, std::size_t maxLength) {
    std::string out;
    // The budget must be the same number Cut receives: an early stop is recognisable only by being
    // longer than that limit.
    AppendExcerpt(value, out, maxLength);
    return Cut(std::move(out), maxLength);
}

std::string CutText(std::string_view text, std::size_t maxLength) {
    // One byte beyond the limit is enough for Cut to see that the text is too long, without
    // copying the rest.
    return Cut(std::string(text.substr(0, maxLength + 1)), maxLength);
}

std::string QuotedExcerpt(std::string_view text, std::size_t maxLength) {
    std::string out;
    AppendQuoted(text, out, maxLength);
    return Cut(std::move(out), maxLength);
}

template <class JsonType>
std::string DescribeFound(const JsonType& value, bool secret) {
    const std::string kind = DescribeJsonKind(value);
    if (!secret) return kind + " " + JsonExcerpt(value);
    if (value.is_string()) {
        return kind + " of " +
               Counted(CountCharacters(value.template get_ref<const typename JsonType::string_t&>()), "character", "characters");
    }
    if (value.is_array()) return kind + " of " + Counted(value.size(), "item", "items");
    if (value.is_object()) return kind + " of " + Counted(value.size(), "member", "members");
    // A number's length is that of its JSON spelling, so 999 has 3 characters.
    if (value.is_number()) return kind + " of " + Counted(value.dump().size(), "character", "characters");
    // Booleans and null get no length: 4 or 5 characters would tell true from false.
    return kind;
}

template <class JsonType>
std::string ExpectedButFound(const char* expected, const JsonType& found, bool secret) {
    return std::string("expected ") + expected + ", found " + DescribeFound(found, secret);
}

bool IsSecretName(std::string_view name) {
    // Matched against whole words only. Short entries such as "key", "pass" and "salt" stay out of
    // kSecretParts, where they would also match "monkey", "passengers" and "salty".
    static constexpr std::array kSecretWords = {"pass",  "passphrase", "password", "passwd", "pwd",         "salt",
                                                "key",   "token",      "cookie",   "secret", "credential",  "credentials",
                                                "apikey"};
    static constexpr std::array kSecretParts = {"password", "passphrase", "secret", "token", "cookie", "credential"};
    const std::vector<std::string> words = Words(name);
    const auto isSecretWord = [](const std::string& word) {
        return std::find(kSecretWords.begin(), kSecretWords.end(), word) != kSecretWords.end();
    };
    if (std::any_of(words.begin(), words.end(), isSecretWord)) return true;
    // Second pass, for names without word boundaries: "accesstoken" is a single word that is not
    // listed, but it contains "token". Plurals such as "tokens" match here as well, while "keys"
    // does not.
    std::string lower;
    for (const std::string& word : words) lower += word;
    return std::any_of(kSecretParts.begin(), kSecretParts.end(),
                       [&](const char* part) { return lower.find(part) != std::string::npos; });
}

// The templates are defined in this source file, so other files can link only against the
// instantiations listed here. Another JSON type needs its own line for each of the three
// functions.
template std::string JsonExcerpt(const nlohmann::json&, std::size_t);
template std::string JsonExcerpt(const nlohmann::ordered_json&, std::size_t);
template std::string DescribeFound(const nlohmann::json&, bool);
template std::string DescribeFound(const nlohmann::ordered_json&, bool);
template std::string ExpectedButFound(const char*, const nlohmann::json&, bool);
template std::string ExpectedButFound(const char*, const nlohmann::ordered_json&, bool);

}  // namespace Engine
