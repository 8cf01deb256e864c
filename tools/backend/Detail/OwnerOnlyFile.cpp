/*
 * Writes files and folders for the owner alone. A file goes through a temporary one that is
 * written, flushed and closed before the rename, so a reader of the target finds the old bytes or
 * the new ones, not a part.
 */
#include "tools/backend/Detail/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Backend::Detail {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error("[Backend] " + what + " " + path.string() + ": " + std::strerror(errno));
}

}  // namespace

void WriteOwnerOnly(const std::filesystem::path& file, std::string_view bytes) {
    // Kept in the target's folder because rename cannot cross file systems; mkstemp fills in the
    // X's in place.
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(temporary.data());  // 0600
    if (descriptor < 0) Fail("cannot create a file beside", file);
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from the count so far.
        const ssize_t n = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(descriptor);
            unlink(temporary.c_str());
            Fail("cannot write", file);
        }
        written += static_cast<std::size_t>(n);
    }
    if (fsync(descriptor) != 0 || close(descriptor) != 0) {
        unlink(temporary.c_str());
        Fail("cannot flush", file);
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        unlink(temporary.c_str());
        Fail("cannot replace", file);
    }
    // Flushing the folder makes the rename itself durable; this is best effort, as the new file is
    // already in place.
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void MakeOwnerOnlyFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Parents made here keep the default rights; only the last folder is restricted below.
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("[Backend] cannot create " + folder.string() + ": " + error.message());
    if (chmod(folder.c_str(), 0700) != 0) Fail("cannot restrict", folder);
}

}  // namespace Backend::Detail
