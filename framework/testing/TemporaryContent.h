#pragma once

#include <filesystem>
#include <string>

#include "engine/testing/TempFolder.h"

namespace Framework::Testing {

// Points the content root at a fresh temporary folder while it lives (restoring the previous root
// after), so a test can write the data assets its scene refers to.
class TemporaryContent {
public:
    TemporaryContent();
    ~TemporaryContent();
    TemporaryContent(const TemporaryContent&) = delete;
    TemporaryContent& operator=(const TemporaryContent&) = delete;

    // Writes `text` to the content path `path`.
    void Write(const std::string& path, const std::string& text) const;

private:
    Engine::Testing::TempFolder _folder;
    std::filesystem::path _previousRoot;
};

}  // namespace Framework::Testing
