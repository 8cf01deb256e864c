/*
 * Reads whole files, and replaces files through a temporary one in the same folder.
 * WriteAtomically makes the parent folders, registers the temporary name as in flight, writes,
 * flushes and closes the file, renames it over the target, then flushes the folder and sweeps
 * leftovers. The first step that fails sets the errno that is logged, and the temporary file is
 * then deleted. The in-flight names and the test fault are process-wide, each behind its own
 * mutex, so a sweep on another thread can tell a running write from a leftover.
 */
#include "engine/core/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::mutex& FaultMutex() {
    static std::mutex mutex;
    return mutex;
}

FileSystem::WriteFault& Fault() {
    static FileSystem::WriteFault fault;
    return fault;
}

// True only when a fault is set and returns false. The fault runs with the mutex held, so it must
// not call SetWriteFaultForTesting or WriteAtomically, which lock the same mutex.
bool ShouldFail(const std::filesystem::path& path) {
    std::lock_guard lock(FaultMutex());
    return Fault() && !Fault()(path);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped; a
        // call interrupted by a signal is simply repeated.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// In process 41 the first write of data/prefs.json uses data/.prefs.json.tmp41-0. Staying in the
// target's folder matters because rename() cannot cross file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    return path.parent_path() /
           ("." + path.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
            std::to_string(counter.fetch_add(1)));
}

// The target's name in a temporary file's name ".NAME.tmpPID-N"; empty for other names.
std::string_view TargetOfTemporary(std::string_view fileName) {
    // The last marker counts, so ".x.tmp.tmp5-6" gives "x.tmp". A marker before index 2 would
    // leave no target name, as in ".tmp1-2".
    const auto marker = fileName.rfind(".tmp");
    if (fileName.empty() || fileName.front() != '.' || marker == std::string_view::npos || marker < 2) return {};
    const std::string_view suffix = fileName.substr(marker + 4);
    const auto dash = suffix.find('-');
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    if (dash == std::string_view::npos || !isNumber(suffix.substr(0, dash)) || !isNumber(suffix.substr(dash + 1))) return {};
    return fileName.substr(1, marker - 1);
}

// Names of the temporary files of this process's writes in flight. The names hold the process id
// and a counter, so they are unique whatever folder they are in.
class WritesInFlight {
public:
    void Add(const std::string& name) {
        std::lock_guard lock(_mutex);
        _names.insert(name);
    }
    void Remove(const std::string& name) {
        std::lock_guard lock(_mutex);
        _names.erase(name);
    }
    bool Contains(const std::string& name) {
        std::lock_guard lock(_mutex);
        return _names.contains(name);
    }

private:
    std::mutex _mutex;
    std::set<std::string> _names;
};

WritesInFlight& InFlight() {
    static WritesInFlight writes;
    return writes;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    // A bare file name has an empty parent path, which cannot be opened as a folder.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Makes a rename in `folder` durable. Some file systems cannot flush a folder; the file itself
// is on disk by then, so that is not a failure of the write.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

template <class Bytes>
std::optional<Bytes> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;  // the stream buffer throws on a read error (a folder, a failing disk)
    }
}

mode_t FileMode(FileSystem::Access access) { return access == FileSystem::Access::OwnerOnly ? 0600 : 0644; }
mode_t FolderMode(FileSystem::Access access) { return access == FileSystem::Access::OwnerOnly ? 0700 : 0755; }

// Creates each missing folder of `folder` from the top down; errno of the failing step, or 0.
int MakeFolders(const std::filesystem::path& folder, mode_t mode) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder) {
        partial /= part;
        // EEXIST also comes back when a plain file has the name, so it proves nothing about the
        // type; the stat() after the loop settles that for the last part.
        if (::mkdir(partial.c_str(), mode) == 0 || errno == EEXIST) continue;
        return errno;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> FileSystem::ReadBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> FileSystem::ReadText(const std::filesystem::path& path) {
    return ReadWhole<std::string>(path);
}

bool FileSystem::WriteAtomically(const std::filesystem::path& path, std::string_view text, Access access) {
    return WriteAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), access);
}

bool FileSystem::CreateFolders(const std::filesystem::path& folder, Access access) {
    const int error = MakeFolders(folder, FolderMode(access));
    if (error != 0) Log::Error("[FileSystem] Cannot create " + folder.string() + ": " + std::strerror(error));
    return error == 0;
}

bool FileSystem::WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, Access access) {
    std::error_code ec;
    if (path.has_parent_path()) MakeFolders(path.parent_path(), FolderMode(access));  // open() reports a failure
    const std::filesystem::path temporary = TemporaryPathFor(path);
    const std::string temporaryName = temporary.filename().string();
    // Registered before the file exists, so a sweep on another thread cannot find it unregistered
    // and delete it.
    InFlight().Add(temporaryName);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FileMode(access));
    if (fd < 0) {
        InFlight().Remove(temporaryName);
        Log::Error("[FileSystem] Cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    int error = 0;  // errno of the first step that failed
    // Falls back to EIO because an error of 0 means success further down, and would let a failed
    // write be renamed into place.
    const auto failure = [] { return errno != 0 ? errno : EIO; };
    // A temporary file left by an earlier run keeps its mode through O_TRUNC.
    if (access == Access::OwnerOnly && ::fchmod(fd, FileMode(access)) != 0) {
        error = failure();
    } else if (ShouldFail(path)) {
        WriteAll(fd, bytes.data(), bytes.size() / 2);
        error = EIO;
    } else if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        error = failure();
    }
    // Closed on every path, but its error counts only when no earlier step failed, so the log
    // names the first cause.
    if (::close(fd) != 0 && error == 0) error = failure();
    // Reached with the contents already flushed, so the target's name never points to bytes that
    // are not yet on disk.
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = failure();
    if (error != 0) {
        Log::Error("[FileSystem] Cannot write " + path.string() + ": " + std::strerror(error));
        std::filesystem::remove(temporary, ec);
    }
    // Only now, after the rename or the removal, may the name be dropped from the registry.
    InFlight().Remove(temporaryName);
    if (error != 0) return false;
    SyncFolder(FolderOf(path));
    RemoveStrayTemporaries(FolderOf(path), path.filename().string());
    return true;
}

void FileSystem::RemoveStrayTemporaries(const std::filesystem::path& folder, std::string_view targetPrefix) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string_view target = TargetOfTemporary(name);
        if (target.empty() || !target.starts_with(targetPrefix) || InFlight().Contains(name)) continue;
        // Kept apart from ec, so trouble with one entry does not end the loop.
        std::error_code ignored;
        // is_regular_file() follows links, so a link to a regular file needs the second test to be
        // left alone.
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
        std::filesystem::remove(it->path(), ignored);
    }
}

bool FileSystem::IsTemporaryFileName(std::string_view fileName) { return !TargetOfTemporary(fileName).empty(); }

std::optional<std::int64_t> FileSystem::FreeSpaceMegabytes(const std::filesystem::path& path) {
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0) return std::nullopt;
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize. Widening comes
    // before the multiplication so that it is done in 64 bits. The division below rounds down:
    // 3,000,000 bytes give 2.
    const auto bytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    return static_cast<std::int64_t>(bytes / (1024 * 1024));
}

void FileSystem::SetWriteFaultForTesting(WriteFault fault) {
    std::lock_guard lock(FaultMutex());
    Fault() = std::move(fault);
}

}  // namespace Engine
