#pragma once

#include <filesystem>
#include <string>

namespace Utils::Storage {

// Where a FileStorage keeps its files: PersistentDataPath joined with Prefix, then the key.
struct StorageConfig {
    std::filesystem::path PersistentDataPath;  // normally Application::persistentDataPath()
    std::string Prefix;                        // may end in a separator: a subfolder, which must exist
};

}  // namespace Utils::Storage
