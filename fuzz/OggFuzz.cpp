#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/World.h"
#include "fuzz/FuzzFiles.h"

// The way of a sound file through the game: read as a clip (its headers checked), then decoded and
// started by the SDL mixer on a silent device. Damaged files must be refused with a reason, never
// crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietLog quiet;
    static std::unique_ptr<Engine::Audio::Sdl::SdlAudioBackend> backend = [] {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        static Engine::SdlPlatform platform;
        return Engine::Audio::Sdl::SdlAudioBackend::Open();
    }();
    if (backend == nullptr) std::abort();
    Engine::World world;
    std::string error;
    const auto clip = Engine::Audio::AudioClip::FromBytes("fuzz", std::vector<std::uint8_t>(data, data + size), error);
    if (clip == nullptr) return 0;
    static Engine::Audio::VoiceId voice = 0;
    backend->Start(++voice, *clip, {});
    backend->Stop(voice);
    return 0;
}
