/*
 * Starts a program for each address with posix_spawnp and keeps the child ids until waitpid has
 * collected them.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace Engine {

DesktopUrlOpener::~DesktopUrlOpener() { Reap(false); }

bool DesktopUrlOpener::Open(const std::string& url) {
    Reap(false);
    std::string program = _program;
    // posix_spawnp takes an array of char*, so argv points into writable local copies that outlive
    // the call.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int status = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (status != 0) {
        Log::Error("[Application] Cannot start " + _program + ": " + std::strerror(status));
        return false;
    }
    _children.push_back(child);
    return true;
}

void DesktopUrlOpener::WaitForLaunched() { Reap(true); }

void DesktopUrlOpener::Reap(bool block) {
    std::erase_if(_children, [block](pid_t child) {
        int status = 0;
        pid_t done;
        do {
            done = ::waitpid(child, &status, block ? 0 : WNOHANG);
        } while (done < 0 && errno == EINTR);
        // With WNOHANG, waitpid gives 0 for a child still running, which stays listed; a pid or a
        // lasting error removes it.
        return done != 0;  // ended, or not our child any more
    });
}

}  // namespace Engine
