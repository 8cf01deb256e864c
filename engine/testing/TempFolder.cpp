#include "engine/testing/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace Engine::Testing {

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("curova-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine::Testing
