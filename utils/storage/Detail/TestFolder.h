#pragma once

// Shared by the storage tests (header only, not part of the library).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

namespace Utils::Storage::Testing {

// A fresh folder per test, log lines captured, no write fault left behind.
class StorageTest : public ::testing::Test, public Engine::ILogSink {
protected:
    void SetUp() override {
        static int serial = 0;
        folder = std::filesystem::temp_directory_path()
                 / ("curova-storage-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder);
        Engine::Log::AddSink(this);
    }
    void TearDown() override {
        Engine::Log::RemoveSink(this);
        Engine::FileSystem::SetWriteFaultForTesting(nullptr);
        std::filesystem::remove_all(folder);
    }
    void Write(const Engine::LogEntry& entry) override { lines.push_back(entry.message); }

    // Every file below the test folder, relative to it.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).string());
        std::sort(files.begin(), files.end());
        return files;
    }

    std::filesystem::path folder;
    std::vector<std::string> lines;
};

}  // namespace Utils::Storage::Testing
