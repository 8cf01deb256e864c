#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "utils/currency/ICurrencyConverter.h"
#include "utils/net/InternetChecker.h"

namespace Utils::CurrencyConverter {

// Converts amounts to US dollars with a table of rates (dollars per unit of each currency): the
// one shipped as the resource "Currency", replaced by the one at `urlForCurrency` once the
// internet is reachable (once per converter). A table is one JSON object of currency codes and
// numbers ({"EUR": 1.1, "GBP": 1.27}), read exactly; codes asked for are upper-cased (ASCII), so
// the table's must be upper case. Failures are warning lines, never errors for the caller.
//
// The loading runs in the background from construction and ends with the converter (a wait for
// the internet or a download under way is then cancelled). Main thread.
class CurrencyConverter final : public ICurrencyConverter {
public:
    // `checkUrl` is the connectivity probe's address (a setting).
    explicit CurrencyConverter(std::string urlForCurrency,
                               std::string checkUrl = InternetConnection::InternetChecker::DefaultUrl());
    ~CurrencyConverter() override;
    CurrencyConverter(const CurrencyConverter&) = delete;
    CurrencyConverter& operator=(const CurrencyConverter&) = delete;

    // `value` times the rate of `currencyFrom`; `value` itself (with a warning) when no table
    // holds that code.
    double GetDollarCurrency(const std::string& currencyFrom, Decimal value) override;

    // Ends when the remote table has been dealt with (or the loading was cancelled).
    const Engine::Async::Task<>& loading() const { return _loading; }

    struct State;

private:
    std::shared_ptr<State> _state;
    Engine::Async::Task<> _loading;
};

}  // namespace Utils::CurrencyConverter
