#include "services/account/Detail/TokenMapJson.h"

#include <charconv>

#include "engine/data/Json.h"
#include "services/account/KeychainException.h"

namespace iOSKeychain::Detail {
namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Reads exactly one flat object of string members; anything else stops the parse with a message
// that quotes nothing of the text. Nothing nests, so no input can run deep.
class TokenMapReader final : public nlohmann::json_sax<Engine::Json> {
public:
    std::vector<TokenEntry> entries;
    std::string error;

    bool null() override { return NotAToken(); }
    bool boolean(bool) override { return NotAToken(); }
    bool number_integer(number_integer_t) override { return NotAToken(); }
    bool number_unsigned(number_unsigned_t) override { return NotAToken(); }
    bool number_float(number_float_t, const string_t&) override { return NotAToken(); }
    bool binary(binary_t&) override { return NotAToken(); }
    bool start_array(std::size_t) override { return NotAToken(); }
    bool end_array() override { return NotAToken(); }

    bool string(string_t& value) override {
        if (!_open) return NotAToken();
        entries.emplace_back(_id, std::move(value));
        return true;
    }
    bool start_object(std::size_t) override {
        if (_started) return NotAToken();
        _started = _open = true;
        return true;
    }
    bool key(string_t& name) override {
        ++_member;
        const std::optional<std::int64_t> id = ParseDecimalId(name);
        if (!id) return Fail("member " + std::to_string(_member) + " is not named by an account id");
        _id = *id;
        return true;
    }
    bool end_object() override {
        _open = false;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        return Fail("not valid JSON at byte " + std::to_string(position));
    }

private:
    bool NotAToken() {
        if (!_open) return Fail("not a map of account ids to tokens");
        return Fail("member " + std::to_string(_member) + " is not a token");
    }
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    bool _started = false;
    bool _open = false;
    int _member = 0;
    std::int64_t _id = 0;
};

}  // namespace

std::vector<TokenEntry> ParseTokenMap(std::string_view text) {
    if (IsBlank(text)) throw TokenMapError("no JSON content");
    TokenMapReader reader;
    if (!Engine::Json::sax_parse(text, &reader) || !reader.error.empty()) {
        throw TokenMapError(reader.error.empty() ? "not a map of account ids to tokens" : reader.error);
    }
    return std::move(reader.entries);
}

std::string WriteTokenMap(const std::map<std::int64_t, std::string>& tokens) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [id, token] : tokens) document[std::to_string(id)] = token;
    try {
        return document.dump();
    } catch (const nlohmann::json::type_error&) {
        throw KeychainException("[Keychain] A token is not UTF-8 text and cannot be stored");
    }
}

std::optional<std::int64_t> ParseDecimalId(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::int64_t ParseAccountId(std::string_view text) {
    const Engine::Json value = Engine::Json::parse(text, nullptr, false);
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX)) {
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    throw TokenMapError(value.is_discarded() ? "not valid JSON" : "not an account id");
}

}  // namespace iOSKeychain::Detail
