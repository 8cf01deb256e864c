#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

// Swallows log lines, so a fuzz run is not slowed down by writing every refusal to standard error.
class QuietLog final : public Engine::ILogSink {
public:
    QuietLog() { Engine::Log::AddSink(this); }
    ~QuietLog() override { Engine::Log::RemoveSink(this); }
    void Write(const Engine::LogEntry&) override {}
};

// A folder of this fuzz process's own under the temporary folder.
inline const std::filesystem::path& FuzzFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("curova-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// Writes the input to `file` as it is (no atomic replace: speed matters here, not durability).
inline void WriteFuzzFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
