#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "fuzz/FuzzFiles.h"

// Decodes the input as an image file, as content textures and sprites are decoded. A damaged or
// oversized image must be refused with a reason, never crash or exhaust the memory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietLog quiet;
    static const bool ready = [] {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        static Engine::SdlPlatform platform;  // installs the image decoder
        return platform.isReady();
    }();
    if (!ready) std::abort();
    std::string error;
    Engine::ImageConversion::Decode(std::span<const std::uint8_t>(data, size), error);
    return 0;
}
