#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefsStore;

// The game's preferences, one store per world: by default the file "PlayerPrefs.json" in
// Application::persistentDataPath(), read when first used. Changes reach the file on Save, when
// the application pauses, and when the world ends. See PlayerPrefsStore for the rules.
class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False when the file could not be written (the previous file is intact).
    static bool Save();

    static constexpr const char* kFileName = "PlayerPrefs.json";
    // The current world's store.
    static PlayerPrefsStore& store();
    // Replaces the current world's store (an in-memory one in tests); pending changes of the old
    // store are saved first.
    static void UseStore(std::unique_ptr<PlayerPrefsStore> store);
};

}  // namespace Engine
