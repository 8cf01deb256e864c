#include "services/account/Detail/DirectoryListing.h"

#include <stdexcept>
#include <string>

namespace iOSKeychain::Detail {
namespace {

void AppendSubdirectories(const std::filesystem::path& path, std::vector<std::filesystem::path>& out) {
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(path, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) out.push_back(it->path());
    }
}

}  // namespace

std::vector<std::filesystem::path> GetDirectories(const std::filesystem::path& path, SearchOption searchOption) {
    if (searchOption != SearchOption::TopDirectoryOnly && searchOption != SearchOption::AllDirectories) {
        throw std::invalid_argument("searchOption: not a search option");
    }
    std::vector<std::filesystem::path> directories;
    AppendSubdirectories(path, directories);
    if (searchOption == SearchOption::AllDirectories) {
        for (std::size_t next = 0; next < directories.size(); ++next) {
            const std::filesystem::path folder = directories[next];  // the vector grows below
            AppendSubdirectories(folder, directories);
        }
    }
    return directories;
}

std::string LastPathSegment(const std::filesystem::path& path) {
    const std::string text = path.string();
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

}  // namespace iOSKeychain::Detail
