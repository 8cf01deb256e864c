#pragma once

#include <string>

#include "utils/signals/ISignal.h"

namespace Utils {

class ABaseSignal : public ISignal {
public:
    // The full name of the concrete class ("Game.Signals.ScoreChanged"), worked out on first use.
    const std::string& Hash() override;

private:
    std::string _hash;
};

}  // namespace Utils
