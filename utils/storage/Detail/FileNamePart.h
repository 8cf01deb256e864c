#pragma once

#include <string_view>

namespace Utils::Storage::Detail {

// Whether text may become part of a file name: not empty and only [A-Za-z0-9_.-] (and the
// characters of `alsoAllowed`), so that an id or key from data can never add a folder separator
// or leave the storage folder.
inline bool IsSafeFileNamePart(std::string_view text, std::string_view alsoAllowed = {}) {
    if (text.empty()) return false;
    for (char c : text) {
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'
                       || c == '-' || alsoAllowed.find(c) != std::string_view::npos;
        if (!allowed) return false;
    }
    return true;
}

}  // namespace Utils::Storage::Detail
