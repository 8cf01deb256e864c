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
    // Who may read and write what a write creates. Shared: files 0644 and folders 0755 (less the
    // umask), as every other program's. OwnerOnly: files 0600 and folders 0700, for files that
    // hold secrets; a file replaced so takes the new mode whatever the old one was.
    enum class Access { Shared, OwnerOnly };

    // The file's bytes, or nullopt when it does not exist or cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Creates missing parent folders. Returns false (and logs one error line naming the file) on
    // failure; the previous file, if any, is then unchanged.
    static bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                Access access = Access::Shared);
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view text,
                                Access access = Access::Shared);

    // Creates `folder` and its missing parents with the modes of `access`; folders that exist keep
    // theirs. Returns false (and logs one error line naming the folder) on failure.
    static bool CreateFolders(const std::filesystem::path& folder, Access access = Access::Shared);

    // Free space of the file system holding `path`, in megabytes; nullopt when unknown.
    static std::optional<std::int64_t> FreeSpaceMegabytes(const std::filesystem::path& path);

    // Test hook: called with the target path before each atomic write; returning false makes the
    // write fail after the temporary file was partly written, as a crash half-way would.
    using WriteFault = std::function<bool(const std::filesystem::path&)>;
    static void SetWriteFaultForTesting(WriteFault fault);
};

}  // namespace Engine
