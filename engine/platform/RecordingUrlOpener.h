#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IUrlOpener.h"

namespace Engine {

// Records the addresses handed to it instead of opening them: tests and playthroughs, where
// nothing may leave the machine. Install with Install(), which returns the recorder (owned by the
// world's application state until another opener replaces it).
class RecordingUrlOpener final : public IUrlOpener {
public:
    static RecordingUrlOpener& Install();

    bool Open(const std::string& url) override {
        opened.push_back(url);
        return succeeds;
    }

    std::vector<std::string> opened;
    bool succeeds = true;
};

}  // namespace Engine
