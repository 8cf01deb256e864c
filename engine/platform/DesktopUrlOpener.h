#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/platform/IUrlOpener.h"

namespace Engine {

// Starts `program url` (by default xdg-open) as a child process with the address as its one
// argument, without a shell. Finished children are reaped on the next Open and on destruction.
class DesktopUrlOpener final : public IUrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    ~DesktopUrlOpener() override;

    bool Open(const std::string& url) override;
    // Blocks until every started program has ended (tests).
    void WaitForLaunched();

private:
    void Reap(bool block);

    std::string _program;
    std::vector<pid_t> _children;
};

}  // namespace Engine
