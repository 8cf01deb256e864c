/*
 * Decides by file name ending alone whether a path can become a text asset; the content is not
 * looked at.
 */
#include "engine/platform/TextAsset.h"

#include <array>

namespace Engine {

bool TextAsset::IsTextAssetFile(std::string_view path) {
    static constexpr std::array<std::string_view, 9> kExtensions = {".txt", ".json", ".bytes", ".csv", ".xml",
                                                                     ".html", ".htm", ".md", ".yaml"};
    for (std::string_view extension : kExtensions) {
        // The comparison is case-sensitive, so "a.txt" passes and "a.TXT" does not. A path that is
        // only an extension, such as ".txt", is refused too.
        if (path.size() > extension.size() && path.substr(path.size() - extension.size()) == extension) return true;
    }
    return false;
}

}  // namespace Engine
