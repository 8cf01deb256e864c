#pragma once

#include <string>

namespace Engine {

// Hands an address to the operating system (browser, mail program). Application::OpenURL has
// already checked the scheme; implementations never pass the address through a shell.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the address could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace Engine
