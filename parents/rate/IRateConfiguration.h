#pragma once

#include <array>
#include <string>

namespace Curova::Rate {

// The thresholds of the rate-us flow.
class IRateConfiguration {
public:
    virtual ~IRateConfiguration() = default;
    // The address of the game's page in the platform's store.
    virtual std::string StoreUrl() const = 0;
    // Runs before the star button may show.
    virtual int ForStarMinSession() const = 0;
    // Runs before the first, second and third rating request.
    virtual std::array<int, 3> ForPopupMinSession() const = 0;
    virtual int MaxNativeRateShowCount() const = 0;
    // Mini-game entries in the current run before any rating request.
    virtual int MinGameEnterForSession() const = 0;
    // Total mini-game entries before the first rating request.
    virtual int ForPopupMinGameEnterAmount() const = 0;
    // Total mini-game entries before the star button may show.
    virtual int ForStarMinGameEnterAmount() const = 0;
};

}  // namespace Curova::Rate
