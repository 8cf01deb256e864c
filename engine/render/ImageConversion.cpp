/*
 * Passes encoded image bytes on to a single decoder function kept for the whole process.
 */
#include "engine/render/ImageConversion.h"

#include "engine/render/Texture2D.h"

namespace Engine {
namespace {
// Built on first use, so a decoder can be installed even while other statics are being
// initialised.
ImageConversion::Decoder& CurrentDecoder() {
    static ImageConversion::Decoder decoder;
    return decoder;
}
}  // namespace

void ImageConversion::SetDecoder(Decoder decoder) { CurrentDecoder() = std::move(decoder); }

std::unique_ptr<Texture2D> ImageConversion::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!CurrentDecoder()) {
        error = "no image decoder is installed";
        return nullptr;
    }
    return CurrentDecoder()(bytes, error);
}

}  // namespace Engine
