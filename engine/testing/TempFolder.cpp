/*
 * Hands each test a folder of its own: the process id in the name keeps parallel test programs
 * apart, and the counter does the same for objects within one process.
 */
#include "engine/testing/TempFolder.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace Engine::Testing {

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("curova-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // A dead process with the same id may have left files here, and the folder must start empty.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_path)) {
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), _path).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Engine::Testing
