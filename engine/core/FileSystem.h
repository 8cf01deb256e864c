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
// file beside the target (".NAME.tmpPID-N"), are flushed to disk, then renamed over it, and the
// folder is flushed too, so a reader sees either the old or the new file, never a half-written
// one. A process killed during a write leaves its temporary file: the next write of the same
// target removes it, and a store removes those of its folder when it opens
// (RemoveStrayTemporaries).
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

    // Removes the temporary files that interrupted writes left in `folder` (not in its
    // subfolders) for targets whose name starts with `targetPrefix` (every target when empty).
    // Only names of the writer's own pattern are touched, never those of writes this process
    // has in flight. Safe from any thread.
    static void RemoveStrayTemporaries(const std::filesystem::path& folder, std::string_view targetPrefix = {});
    // Whether `fileName` has the pattern of a temporary file of an atomic write.
    static bool IsTemporaryFileName(std::string_view fileName);

    // Free space of the file system holding `path`, in megabytes; nullopt when unknown.
    static std::optional<std::int64_t> FreeSpaceMegabytes(const std::filesystem::path& path);

    // Test hook: called with the target path before each atomic write; returning false makes the
    // write fail after the temporary file was partly written, as a crash half-way would.
    using WriteFault = std::function<bool(const std::filesystem::path&)>;
    static void SetWriteFaultForTesting(WriteFault fault);
};

}  // namespace Engine
