/*
 * Plays voices on SDL_mixer channels and keeps the decoded samples in a cache keyed by clip handle
 * and pitch. Start stops the voice, drops what destroyed clips left behind, fetches or decodes the
 * samples and then claims a channel. _mixChannels tells what each channel holds and _channelOf
 * finds a voice's channel; Start and Release keep the two in step. Samples must outlive the
 * channels and views that play them, so cleanup goes through the channels first and the cache
 * second.
 */
#include "engine/backends/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine::Audio::Sdl {
namespace {

constexpr int kFirstChannelCount = 32;
constexpr std::size_t kMaxChannelCount = 1024;  // voices sounding at once, far beyond any scene's

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("[SdlAudioBackend] no audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("[SdlAudioBackend] cannot open the audio device: ") + Mix_GetError());
        // Undoes the subsystem start, since no backend object will exist whose destructor could do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
    // The mixer may have opened with other values than those requested; resampling and byte
    // offsets must use the real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, format, channels));
}

// A frame is one sample for every output channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
SdlAudioBackend::SdlAudioBackend(int frequency, std::uint16_t format, int channels)
    : _frequency(frequency),
      _format(format),
      _channels(channels),
      _frameBytes(static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels),
      _mixChannels(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannelCount))) {}

// The order matters: playback stops, views go, then the samples they point into, and the mixer
// closes last because freeing chunks needs it.
SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (Channel& channel : _mixChannels) Release(channel);
    for (auto& [key, decoded] : _decoded) Free(decoded);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A chunk made by Mix_QuickLoad_RAW does not own its samples, so a resampled buffer is freed
// separately. For a plain clip ownedBuffer is null, which SDL_free accepts.
void SdlAudioBackend::Free(Decoded& decoded) {
    if (decoded.chunk != nullptr) Mix_FreeChunk(decoded.chunk);
    SDL_free(decoded.ownedBuffer);
    decoded = Decoded{};
}

// Clears the bookkeeping without halting the channel, so callers halt it first or know that it has
// ended. Voice 0 marks a channel that holds nothing.
void SdlAudioBackend::Release(Channel& channel) {
    if (channel.view != nullptr) Mix_FreeChunk(channel.view);  // a view does not own its samples
    if (channel.voice != 0) _channelOf.erase(channel.voice);
    channel = Channel{};
}

Mix_Chunk* SdlAudioBackend::Decode(const AudioClip& clip, float pitch) {
    const auto key = std::make_pair(clip.handle(), pitch);
    if (auto found = _decoded.find(key); found != _decoded.end()) return found->second.chunk;
    // The entry exists before decoding starts, so a failure leaves a null chunk that later calls
    // find: a bad clip is neither decoded nor reported again. References into a std::map survive
    // the insertion made by the nested Decode below.
    Decoded& decoded = _decoded[key];
    if (pitch != 1.f) {
        Mix_Chunk* plain = Decode(clip, 1.f);
        if (plain == nullptr) return nullptr;
        // Samples recorded at frequency * pitch and played at frequency sound faster and higher.
        SDL_AudioCVT convert;
        // At 44100 Hz and pitch 1.5 the samples are treated as 66150 Hz, so converting them to
        // 44100 Hz turns 3 seconds into 2.
        const int from = static_cast<int>(std::lround(_frequency * static_cast<double>(pitch)));
        if (SDL_BuildAudioCVT(&convert, _format, static_cast<Uint8>(_channels), from, _format,
                              static_cast<Uint8>(_channels), _frequency) < 0) {
            Log::Warning("[SdlAudioBackend] cannot change the pitch of '" + clip.name() + "': " + SDL_GetError());
            return nullptr;
        }
        convert.len = static_cast<int>(plain->alen);
        // SDL converts in place and may need len_mult times the input size along the way.
        convert.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(convert.len) * static_cast<std::size_t>(convert.len_mult)));
        if (convert.buf == nullptr) return nullptr;
        std::memcpy(convert.buf, plain->abuf, plain->alen);
        // `needed` is 0 when the rounded rates are equal; the copy is then used as it is, with its
        // original length.
        if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) {
            SDL_free(convert.buf);
            return nullptr;
        }
        decoded.ownedBuffer = convert.buf;
        decoded.chunk = Mix_QuickLoad_RAW(convert.buf, static_cast<Uint32>(convert.needed != 0 ? convert.len_cvt : convert.len));
        return decoded.chunk;
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
    decoded.chunk = bytes != nullptr ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
    if (decoded.chunk == nullptr) Log::Warning("[SdlAudioBackend] cannot decode '" + clip.name() + "': " + Mix_GetError());
    return decoded.chunk;
}

void SdlAudioBackend::ForgetDestroyedClips() {
    // An unchanged count means no object has been unregistered since the last sweep, so both loops
    // can be skipped.
    if (ObjectRegistry::unregisterCount() == _unregisterCountSeen) return;
    _unregisterCountSeen = ObjectRegistry::unregisterCount();
    // Channels first: a view plays samples of a decoded chunk without owning them.
    for (std::size_t channel = 0; channel < _mixChannels.size(); ++channel) {
        if (_mixChannels[channel].clip == kNoHandle || ObjectRegistry::IsAlive(_mixChannels[channel].clip)) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        Release(_mixChannels[channel]);
    }
    for (auto entry = _decoded.begin(); entry != _decoded.end();) {
        if (ObjectRegistry::IsAlive(entry->first.first)) {
            ++entry;
            continue;
        }
        Free(entry->second);
        entry = _decoded.erase(entry);
    }
}

// Gives -1 for an unknown voice. A voice that played to its end stays mapped until its channel is
// reused or released, so a channel here does not mean it still sounds.
int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    auto found = _channelOf.find(voice);
    return found != _channelOf.end() ? found->second : -1;
}

void SdlAudioBackend::Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    Stop(voice);
    ForgetDestroyedClips();
    Mix_Chunk* chunk = Decode(clip, settings.pitch);
    if (chunk == nullptr) return;
    Mix_Chunk* view = nullptr;
    // At 44100 Hz with 4-byte frames, position 1.5 and pitch 1.5 give frame 44100 and offset
    // 176400. Counting whole frames keeps the offset off the middle of a sample, and the minimum
    // keeps it inside the chunk.
    if (settings.position > 0.0) {
        // Frames of the decoded (resampled) chunk: the clip plays 1 / pitch as long.
        const auto frames = static_cast<Uint32>(settings.position / settings.pitch * _frequency);
        const Uint32 offset = std::min(frames * static_cast<Uint32>(_frameBytes), chunk->alen);
        view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    }
    int channel = Mix_PlayChannel(-1, view != nullptr ? view : chunk, settings.loop ? -1 : 0);
    // More channels only when every one is busy: a chunk the mixer refuses for another reason (an
    // empty one) doubled the channels at every start until the memory ran out.
    if (channel < 0 && Mix_Playing(-1) >= static_cast<int>(_mixChannels.size()) && _mixChannels.size() < kMaxChannelCount) {
        // Doubles from 32 up to the limit of 1024. The vector takes the count the mixer returns,
        // so indices match its channels.
        _mixChannels.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(_mixChannels.size()) * 2)));
        channel = Mix_PlayChannel(-1, view != nullptr ? view : chunk, settings.loop ? -1 : 0);
    }
    if (channel < 0 || static_cast<std::size_t>(channel) >= _mixChannels.size()) {
        Log::Warning("[SdlAudioBackend] no channel for '" + clip.name() + "': " + Mix_GetError());
        // No channel has taken the view yet, so it must be freed here.
        if (view != nullptr) Mix_FreeChunk(view);
        return;
    }
    // The channel was free: whatever voice held it before has ended.
    Release(_mixChannels[static_cast<std::size_t>(channel)]);
    // From here the channel owns the view, and Release frees it.
    _mixChannels[static_cast<std::size_t>(channel)] = Channel{voice, clip.handle(), view};
    _channelOf[voice] = channel;
    // Comes after the mapping, which SetVolume needs to find the channel. The mixer keeps a
    // channel's volume between sounds, so without this the previous voice's volume would carry
    // over.
    SetVolume(voice, settings.volume);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    Release(_mixChannels[static_cast<std::size_t>(channel)]);
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    // The mixer takes whole steps up to MIX_MAX_VOLUME, which is 128: a volume of 0.5 becomes 64.
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

bool SdlAudioBackend::IsSounding(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A paused channel still counts as playing for the mixer, so the pause is asked for
    // separately.
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

}  // namespace Engine::Audio::Sdl
