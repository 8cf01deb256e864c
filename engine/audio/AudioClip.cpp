/*
 * Builds clips from encoded sound bytes after reading their headers, without decoding them. Load
 * reads a file and goes through FromBytes, turning its null result and error text into a
 * ContentError that starts with the path.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Detail/ClipFormats.h"
#include "engine/core/FileSystem.h"
#include "engine/data/ContentError.h"

namespace Engine::Audio {

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes, std::string& error) {
    Detail::ClipFormatInfo info;
    // Nothing is built until the headers have been accepted, and `bytes` is moved only after they
    // were read.
    if (!Detail::ReadClipFormat(bytes, info, error)) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->_bytes = std::move(bytes);
    clip->_channels = info.channels;
    clip->_frequency = info.frequency;
    clip->_samples = info.samples;
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path, const std::filesystem::path& file) {
    auto bytes = FileSystem::ReadBytes(file);
    if (!bytes) throw ContentError({path + ": cannot read the file"});
    std::string error;
    // The clip is named after the file without folder or extension: "sounds/hit.wav" gives "hit".
    auto clip = FromBytes(std::filesystem::path(path).stem().string(), std::move(*bytes), error);
    if (clip == nullptr) throw ContentError({path + ": " + error});
    return clip;
}

}  // namespace Engine::Audio
