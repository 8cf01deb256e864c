#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Testing {

// A fresh empty folder under the system's temporary folder, removed with its contents when the
// object dies.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }
    // Every file below the folder, relative to it, sorted.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path _path;
};

}  // namespace Engine::Testing
