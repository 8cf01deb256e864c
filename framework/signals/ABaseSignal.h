#pragma once

#include <string>

#include "framework/signals/ISignal.h"

namespace Quen::SimpleIoC::Modules::Signals {

// Common base of the signal classes (ASignal<...>); keeps the cached Hash.
class ABaseSignal : public ISignal {
public:
    const std::string& Hash() const override;

private:
    mutable std::string _hash;
};

}  // namespace Quen::SimpleIoC::Modules::Signals
