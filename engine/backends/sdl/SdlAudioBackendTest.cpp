/*
 * Drives the SDL backend with small WAV clips generated in memory and checks what the mixer
 * reports through IsSounding. The fixture opens a new backend for each test, on the dummy driver
 * unless the environment names another, and captures the log so that tests can check for warnings.
 * Most tests call the backend directly with voice ids of their own; the last one hands it to a
 * world and plays through an AudioSource.
 */
#include "engine/backends/sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Detail/ClipFormats.h"
#include "engine/core/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Audio::Sdl {
namespace {

// Builds a mono 16-bit sine at 8000 samples per second: 2 seconds give 16000 samples. A step of
// 0.2 radians makes a tone of about 255 Hz.
std::unique_ptr<AudioClip> Tone(double seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 8000));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.2));
    std::string error;
    return AudioClip::FromBytes("tone", Detail::EncodeWav16(samples, 1, 8000), error);
}

class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a value that is already set, so a run can choose a real driver.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        backend = SdlAudioBackend::Open();
        if (backend == nullptr) GTEST_SKIP() << "no audio driver: " << log.Dump();
    }

    // Declared before the backend, so it captures what Open logs and outlives the backend at
    // teardown.
    Testing::LogCapture log;
    std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlAudio, VoicesStartPauseAndStopOnTheMixer) {
    auto clip = Tone(2.0);
    ASSERT_NE(clip, nullptr);
    struct Case {
        const char* name;
        VoiceSettings settings;
    } cases[] = {
        {"plain", {1.f, 1.f, false, 0.0}},
        {"looped, half volume", {0.5f, 1.f, true, 0.0}},
        {"from 1.5 s", {1.f, 1.f, false, 1.5}},
        {"pitch 1.5", {1.f, 1.5f, false, 0.5}},
    };
    VoiceId voice = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++voice;
        backend->Start(voice, *clip, c.settings);
        EXPECT_TRUE(backend->IsSounding(voice));
        backend->SetPaused(voice, true);
        EXPECT_FALSE(backend->IsSounding(voice));
        backend->SetPaused(voice, false);
        EXPECT_TRUE(backend->IsSounding(voice));
        backend->Stop(voice);
        EXPECT_FALSE(backend->IsSounding(voice));
        backend->Stop(voice);  // harmless twice
    }
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST_F(SdlAudio, ManyVoicesGetChannelsAndStoppingOneLeavesTheOthers) {
    auto clip = Tone(1.0);
    // Forty voices exceed the 32 channels the backend starts with, so voice 33 makes it grow to
    // 64. The clip lasts a second so that the first voices still sound when the last has started.
    for (VoiceId voice = 1; voice <= 40; ++voice) backend->Start(voice, *clip, VoiceSettings{});
    for (VoiceId voice = 1; voice <= 40; ++voice) EXPECT_TRUE(backend->IsSounding(voice)) << voice;
    backend->Stop(7);
    EXPECT_FALSE(backend->IsSounding(7));
    EXPECT_TRUE(backend->IsSounding(8));
    backend->Start(8, *clip, VoiceSettings{});  // a restart keeps one channel for the voice
    EXPECT_TRUE(backend->IsSounding(8));
}

TEST_F(SdlAudio, UndecodableClipIsReportedAndStaysSilent) {
    std::string error;
    auto bytes = Detail::EncodeWav16(std::vector<std::int16_t>(100, 0), 1, 8000);
    // In the plain 44-byte WAV header, byte 20 is the low byte of the format tag and byte 34 that
    // of the bits per sample.
    bytes[20] = 0x55;  // MPEG layer 3 tag: our header check refuses it
    EXPECT_EQ(AudioClip::FromBytes("odd", bytes, error), nullptr);
    bytes[20] = 3;  // float samples of 12 bits: our header check lets it by, SDL refuses it
    bytes[34] = 12;
    auto clip = AudioClip::FromBytes("odd", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    backend->Start(1, *clip, VoiceSettings{});
    EXPECT_FALSE(backend->IsSounding(1));
    // The clip is accepted as an object, so the failure shows only at the start, as a single
    // warning and a silent voice.
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot decode 'odd'"), 1) << log.Dump();
}

TEST_F(SdlAudio, AClipTheMixerRefusesToPlayTakesNoMoreChannels) {
    std::string error;
    auto empty = AudioClip::FromBytes("empty", Detail::EncodeWav16({}, 1, 8000), error);
    ASSERT_NE(empty, nullptr) << error;
    // Each refused start doubled the channels: 64 of them asked for 32 * 2^64.
    for (VoiceId voice = 1; voice <= 64; ++voice) backend->Start(voice, *empty, VoiceSettings{});
    // A normal clip must still find a channel after the 64 refusals.
    auto tone = Tone(0.5);
    backend->Start(100, *tone, VoiceSettings{});
    EXPECT_TRUE(backend->IsSounding(100));
}

TEST_F(SdlAudio, DestroyedClipsHoldNoDecodedSamples) {
    // Every clip used to stay decoded until the backend closed: a stream of short-lived clips
    // (downloaded sounds, or damaged ones that failed to decode) grew the memory without end.
    std::string error;
    auto damaged = Detail::EncodeWav16(std::vector<std::int16_t>(100, 0), 1, 8000);
    damaged[20] = 3;  // float samples of 12 bits: SDL refuses to decode them
    damaged[34] = 12;
    VoiceId voice = 0;
    // Both clips die at the end of each round, and the first start of the next round sweeps them.
    // Without the sweep, three cache entries a round would add up to 60.
    for (int round = 0; round < 20; ++round) {
        auto tone = Tone(0.5);
        backend->Start(++voice, *tone, VoiceSettings{});
        backend->Start(++voice, *tone, VoiceSettings{1.f, 1.5f, false, 0.1});  // a resampled copy and a view
        auto broken = AudioClip::FromBytes("broken", damaged, error);
        ASSERT_NE(broken, nullptr) << error;
        backend->Start(++voice, *broken, VoiceSettings{});
    }
    auto kept = Tone(0.5);
    // This start also clears the last round, leaving the entry of `kept` alone.
    backend->Start(++voice, *kept, VoiceSettings{});
    EXPECT_EQ(backend->decodedCount(), 1u) << "only the living clip stays decoded";
    EXPECT_TRUE(backend->IsSounding(voice));
    for (VoiceId old = 1; old < voice; ++old) EXPECT_FALSE(backend->IsSounding(old)) << "the voices of destroyed clips are silenced";

    // Same clip and same pitch, so the second voice shares the cached samples.
    backend->Start(++voice, *kept, VoiceSettings{});
    EXPECT_EQ(backend->decodedCount(), 1u) << "a living clip is decoded once";
}

TEST_F(SdlAudio, SourcesPlayThroughTheBackendOfTheirWorld) {
    Testing::TestWorld world;
    // The raw pointer is taken before the move empties `backend`; it stays usable while the audio
    // system holds the object.
    SdlAudioBackend* sdl = backend.get();
    AudioSystem::Current().SetBackend(std::move(backend));
    auto clip = Tone(0.25);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->Play();
    // Expects the first voice of a new world to have id 1.
    EXPECT_TRUE(sdl->IsSounding(1));
    // The step of 0.3 s goes past the 0.25 s clip, so both the source and the backend must report
    // the voice as over.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(sdl->IsSounding(1));
}

}  // namespace
}  // namespace Engine::Audio::Sdl
