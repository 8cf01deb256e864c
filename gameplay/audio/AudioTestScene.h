#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/audio/AudioModuleTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::AudioModule::Testing {

// A content folder with an addressable catalogue of generated sounds ("Bark" 0.5 s, "Meow" 1 s,
// "Purr" 2 s, and "Ghost", listed without a file), a mixer with the tracks "SFX" and "Music", and
// a sound library (asset "audio/Library.asset.json") whose group "animals" holds the sounds Bark,
// Meow, Purr and Ghost, with a "de" playlist where Bark is the meow clip.
class AudioTestScene : public Gameplay::Testing::SceneFixture {
protected:
    AudioTestScene() {
        RegisterAudioModuleTypes(Engine::TypeRegistry::Instance());
        _content.Write("build.json", R"({"firstScene": "Boot", "addressables": {
            "bark": "sounds/bark.wav", "meow": "sounds/meow.wav", "purr": "sounds/purr.wav",
            "ghost": "sounds/ghost.wav"}})");
        WriteSound("sounds/bark.wav", 0.5);
        WriteSound("sounds/meow.wav", 1.0);
        WriteSound("sounds/purr.wav", 2.0);
        _content.Write("audio/Main.mixer.json",
                       R"({"name": "Master", "children": [{"name": "SFX"}, {"name": "Music"}]})");
        _content.Write("audio/Animals.asset.json", R"({"$type": "CoreFramework.AudioModule.PlayList.SoundGroup",
            "_groupId": "animals",
            "_defaultPlayList": {"_localization": "en", "_soundMap": [)" +
                                                       Entry("bark", "Bark") + "," + Entry("meow", "Meow") + "," +
                                                       Entry("purr", "Purr") + "," + Entry("ghost", "Ghost") + R"(]},
            "_localizedPlayLists": [{"_localization": "de", "_soundMap": [)" +
                                                       Entry("meow", "Bark") + R"(]}]})");
        _content.Write("audio/Library.asset.json", R"({"$type": "CoreFramework.AudioModule.SoundLibrary",
            "_audioMixer": "audio/Main.mixer.json", "_groups": ["audio/Animals.asset.json"]})");
    }

    // A SoundData record of the group "animals".
    static std::string Entry(const std::string& key, const std::string& soundId) {
        return R"({"_soundAssetReference": ")" + key + R"(", "_groupId": "animals", "_soundId": ")" + soundId +
               R"("})";
    }
    // An inline identifier record of the group "animals", for a RefOrRecord field.
    static std::string Sound(const std::string& soundId) {
        return R"({"$type": "CoreFramework.AudioModule.Sounds.SerializedSoundIdentifier", "_groupId": "animals", "_soundId": ")" +
               soundId + R"("})";
    }
    // The scene's audio services on one object "Audio" (id "audio"), the container listed last:
    // it still wakes first.
    static std::string AudioServices() {
        const std::string ns = "CoreFramework.AudioModule.";
        return R"({"id": "audio", "name": "Audio", "components": [
            {"type": ")" + ns + R"(Providers.SoundDataProvider", "_library": "audio/Library.asset.json"},
            {"type": ")" + ns + R"(Providers.AudioClipProviderAsync"},
            {"type": ")" + ns + R"(Factories.AudioSourceFactory"},
            {"type": ")" + ns + R"(Providers.AudioSourceProvider", "_factory": "#audio/)" + ns + R"(Factories.AudioSourceFactory"},
            {"type": ")" + ns + R"(Dependencies.DependencyContainer",
             "_sourceProvider": "#audio", "_clipProvider": "#audio", "_soundDataProvider": "#audio"}]})";
    }

    // Writes a silent mono 16-bit WAV file of 1000 samples a second.
    void WriteSound(const std::string& path, double seconds) {
        const auto samples = static_cast<std::uint32_t>(seconds * 1000);
        std::string wav;
        auto put = [&wav](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        wav += "RIFF";
        put(36 + samples * 2, 4);
        wav += "WAVEfmt ";
        put(16, 4);
        put(1, 2);  // PCM
        put(1, 2);  // mono
        put(1000, 4);
        put(2000, 4);  // bytes a second
        put(2, 2);
        put(16, 2);
        wav += "data";
        put(samples * 2, 4);
        wav.append(samples * 2, '\0');
        _content.Write(path, wav);
    }

    static Engine::Audio::NullAudioBackend& Backend() {
        return static_cast<Engine::Audio::NullAudioBackend&>(Engine::Audio::AudioSystem::Current().backend());
    }
    // The clips started (main sounds and one-shots), in order, with the world time they started.
    static std::vector<std::string> Started() {
        std::vector<std::string> started;
        for (const auto& entry : Backend().EntriesOf(Engine::Audio::NullAudioBackend::Kind::Start)) {
            started.push_back(entry.clip);
        }
        return started;
    }

    Engine::Testing::LogCapture _log;
};

}  // namespace CoreFramework::AudioModule::Testing
