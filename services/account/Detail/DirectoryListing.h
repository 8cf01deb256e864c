#pragma once

#include <filesystem>
#include <vector>

namespace iOSKeychain::Detail {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

// The folders below `path`: its direct subfolders, and with AllDirectories then, walking that
// growing list from its start, each listed folder's direct subfolders appended at its end
// (breadth first). Siblings come in the file system's listing order; a folder that cannot be read
// adds nothing; symbolic links are not followed (a link loop would never end). Any other option
// value throws std::invalid_argument naming "searchOption".
std::vector<std::filesystem::path> GetDirectories(const std::filesystem::path& path, SearchOption searchOption);

// The text after the last "/".
std::string LastPathSegment(const std::filesystem::path& path);

}  // namespace iOSKeychain::Detail
