#pragma once

#include <string>

namespace Quen::SimpleIoC::Modules::Signals {

// A signal of the bus: listeners of one arity, added, removed and dispatched to on the main thread.
class ISignal {
public:
    virtual ~ISignal() = default;
    // The class's registered qualified name ("Namespace.Channel+Signal" for a signal nested in its
    // channel); empty while the class is not registered (see RegisterSignal).
    virtual const std::string& Hash() const = 0;
};

}  // namespace Quen::SimpleIoC::Modules::Signals
