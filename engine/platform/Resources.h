#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Object;

// Assets by path under content/resources/, with or without the file's extension ("Config" finds
// resources/Config.asset.json, "texts/Intro" finds resources/texts/Intro.txt). Without an
// extension, the files of that stem are tried in name order and the first of the asked type
// wins. Loaded assets are the world's assets (see Assets): loading twice gives the same object.
class Resources {
public:
    // Null (with one error line) when nothing of type T is found there. T is TextAsset, a data
    // asset, Prefab, or any type with a registered asset loader (sprites, clips).
    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(Load(path, typeid(T), [](Object* o) -> void* { return dynamic_cast<T*>(o); }));
    }
    // A TextAsset's content; nullopt (with one error line) when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);

    static constexpr const char* kFolder = "resources";

private:
    // `expected` picks the loader of plain files; `as` returns the object as the asked type, or
    // null when it is not one.
    static void* Load(std::string_view path, std::type_index expected, const std::function<void*(Object*)>& as);
};

}  // namespace Engine
