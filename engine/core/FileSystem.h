#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file reading and writing. Writes replace the file atomically: the bytes go to a temporary
// file beside the target, are flushed to disk, then renamed over it, so a reader sees either the
// old or the new file, never a half-written one.
class FileSystem {
public:
    // The file's bytes, or nullopt when it does not exist or cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Creates missing parent folders. Returns false (and logs one error line naming the file) on
    // failure; the previous file, if any, is then unchanged.
    static bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view text);

    // Free space of the file system holding `path`, in megabytes; nullopt when unknown.
    static std::optional<std::int64_t> FreeSpaceMegabytes(const std::filesystem::path& path);

    // Test hook: called with the target path before each atomic write; returning false makes the
    // write fail after the temporary file was partly written, as a crash half-way would.
    using WriteFault = std::function<bool(const std::filesystem::path&)>;
    static void SetWriteFaultForTesting(WriteFault fault);
};

}  // namespace Engine
