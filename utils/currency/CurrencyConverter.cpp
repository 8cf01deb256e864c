/*
 * Converts amounts to dollars with a rate table that is read first from a resource and then from
 * the network. The constructor starts InitialLoadAsync, which loads the local table, waits for a
 * connection and then tries the remote table once. The converter and the coroutines share one
 * State, and each successful load replaces the table in it as a whole. A failed load leaves the
 * table as it was, so GetDollarCurrency uses the last good one.
 */
#include "utils/currency/CurrencyConverter.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestException.h"
#include "engine/platform/Resources.h"

namespace Utils::CurrencyConverter {

using RateTable = std::map<std::string, Decimal>;

// Held by shared_ptr from the converter and from the loading coroutines, so a coroutine that
// resumes after the converter is destroyed still finds its data.
struct CurrencyConverter::State {
    State(std::string url, std::string checkUrl)
        : urlForCurrency(std::move(url)), internetChecker(std::move(checkUrl)) {}

    std::string urlForCurrency;
    InternetConnection::InternetChecker internetChecker;
    Engine::Async::CancellationTokenSource cancellation;
    // Empty until a first table has been read; an empty JSON object counts as a table, one without
    // rates.
    std::optional<RateTable> currencyRate;
};

namespace {

// Reads one object of numbers, each number from its own digits (no detour through a double).
class RateTableReader : public nlohmann::json_sax<nlohmann::json> {
public:
    RateTable table;

    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t value) override { return Add(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(std::to_string(value)); }
    // Takes the number's text and ignores the double: "1.1" is stored as exactly 1.1.
    bool number_float(number_float_t, const string_t& text) override { return Add(text); }
    bool string(string_t&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return ++_depth == 1; }
    bool key(string_t& name) override {
        _key = name;
        return true;
    }
    bool end_object() override { return --_depth == 0; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    bool Add(const std::string& text) {
        const std::optional<Decimal> rate = Decimal::Parse(text);
        // Depth 0 means a bare number outside an object. A number that Decimal cannot hold is
        // refused as well.
        if (_depth != 1 || !rate) return false;
        // When a key is repeated, the last rate wins.
        table[_key] = *rate;
        return true;
    }

    int _depth = 0;
    std::string _key;
};

// The table in `text`; nullopt for an empty text or anything but one object of numbers.
std::optional<RateTable> ReadRateTable(const std::string& text) {
    RateTableReader reader;
    if (!nlohmann::json::sax_parse(text, &reader)) return std::nullopt;
    // The table is a member of the reader, so without the move it would be copied.
    return std::move(reader.table);
}

std::string UpperInvariant(std::string code) {
    for (char& c : code) {
        // Plain ASCII arithmetic, independent of the locale: "try" becomes "TRY" under Turkish
        // settings too.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return code;
}

void LoadLocal(CurrencyConverter::State& state) {
    const std::optional<std::string> text = Engine::Resources::LoadText("Currency");
    std::optional<RateTable> table = text ? ReadRateTable(*text) : std::nullopt;
    if (!table) {
        Engine::Log::Warning("[CurrencyConverter] No local currency data");
        return;
    }
    state.currencyRate = std::move(table);
}

Engine::Async::Task<> LoadRemoteAsync(std::shared_ptr<CurrencyConverter::State> state) {
    // Only a warning: the request below is still made.
    if (state->urlForCurrency.empty()) Engine::Log::Warning("[CurrencyConverter] Url is empty");
    const std::unique_ptr<Engine::Net::WebRequest> request =
        Engine::Net::WebRequest::Get(state->urlForCurrency);
    try {
        // A cancellation is not caught here; it passes on to InitialLoadAsync, which ends quietly.
        co_await request->SendAsync(state->cancellation.token());
    } catch (const Engine::Net::WebRequestException& error) {
        // An error page is no rate table: the current table stays.
        Engine::Log::Warning(error.error());
        co_return;
    }
    std::optional<RateTable> table = ReadRateTable(request->text());
    if (!table) {
        Engine::Log::Warning("[CurrencyConverter] Remote load null/wrong data");
        co_return;
    }
    state->currencyRate = std::move(table);
}

Engine::Async::Task<> InitialLoadAsync(std::shared_ptr<CurrencyConverter::State> state) {
    // Comes before the first co_await, so the built-in rates can already be used when the
    // constructor returns.
    LoadLocal(*state);
    try {
        co_await state->internetChecker.AwaitConnectionAsync();
        co_await LoadRemoteAsync(state);
    } catch (const Engine::Async::OperationCanceledException&) {
        // The converter is gone.
    }
}

}  // namespace

CurrencyConverter::CurrencyConverter(std::string urlForCurrency, std::string checkUrl)
    : _state(std::make_shared<State>(std::move(urlForCurrency), std::move(checkUrl))),
      _loading(InitialLoadAsync(_state)) {}

CurrencyConverter::~CurrencyConverter() {
    // The two calls cover both places where the loading can be suspended: Cancel ends a download,
    // Dispose the wait for a connection.
    _state->cancellation.Cancel();
    _state->internetChecker.Dispose();
}

double CurrencyConverter::GetDollarCurrency(const std::string& currencyFrom, Decimal value) {
    const std::string code = UpperInvariant(currencyFrom);
    if (_state->currencyRate) {
        if (const auto rate = _state->currencyRate->find(code); rate != _state->currencyRate->end()) {
            // The product is formed in decimal and turned into a double once, at the end: 2.5 at a
            // rate of 1.27 gives 3.175.
            return (value * rate->second).ToDouble();
        }
    }
    // Reached both without a table and with a table that lacks the code.
    Engine::Log::Warning("[CurrencyConverter] No currency data");
    return value.ToDouble();
}

}  // namespace Utils::CurrencyConverter
