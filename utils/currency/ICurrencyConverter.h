#pragma once

#include <string>

#include "utils/currency/Decimal.h"

namespace Utils::CurrencyConverter {

class ICurrencyConverter {
public:
    virtual ~ICurrencyConverter() = default;

    // `value` in the currency `currencyFrom` (an ISO 4217 code, any case), in US dollars.
    virtual double GetDollarCurrency(const std::string& currencyFrom, Decimal value) = 0;
};

}  // namespace Utils::CurrencyConverter
