#pragma once

#include <string>

namespace Quen::SimpleIoC::Modules::Signals {

// A group of related signal classes. The channel only names them: a signal has one instance for
// the whole program, whichever channel it is fetched through.
class IChannel {
public:
    virtual ~IChannel() = default;
    // The class's registered qualified name ("Namespace.Channel"); empty while the class is not
    // registered (see RegisterChannel). The same string on every read once it is set.
    virtual const std::string& Hash() const = 0;
};

}  // namespace Quen::SimpleIoC::Modules::Signals
