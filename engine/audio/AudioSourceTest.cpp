/*
 * Tests sources, mixer groups and clip loading through NullAudioBackend, whose recorded entries
 * show which calls the sources made and with what settings. Each test writes its content to a
 * temporary folder, steps the world by frames of 1/60 s, and compares the state of the source with
 * those entries. Expected times allow for about one frame, because voices end on frame boundaries.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/Detail/ClipFormats.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Audio {
namespace {

using Kind = NullAudioBackend::Kind;

// Gives each test a fresh content folder, a world and one source without a clip. Members are
// destroyed in reverse order, so the world goes before the folder its assets came from.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAudioTypes(TypeRegistry::Instance());
        // The content root is static and outlives the fixture, so it is kept here and put back in
        // TearDown.
        _previousRoot = Assets::ContentRoot();
        Assets::SetContentRoot(_content.path());
        WriteSilence("sounds/half.wav", 0.5);
        WriteSilence("sounds/long.wav", 2.0);
        std::filesystem::create_directories(_content / "audio");
        // "Voice" occurs both under SFX and directly under Master, so that one query can match two
        // groups. Music, UI and both Voice groups give no volume.
        ASSERT_TRUE(FileSystem::WriteAtomically(_content / "audio/Main.mixer.json", R"({
            "name": "Master", "volume": 0.8,
            "children": [{"name": "Music"},
                         {"name": "SFX", "volume": 0.5, "children": [{"name": "Voice"}, {"name": "UI"}]},
                         {"name": "Voice"}]})"));
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override { Assets::SetContentRoot(_previousRoot); }

    void WriteSilence(const char* path, double seconds) {
        std::filesystem::create_directories((_content / path).parent_path());
        // Mono at 1000 Hz makes one sample a millisecond, so 0.5 s is 500 samples. That is also
        // the lowest rate ReadClipFormat accepts.
        const auto bytes = Detail::EncodeWav16(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 0), 1, 1000);
        ASSERT_TRUE(FileSystem::WriteAtomically(_content / path, std::string(bytes.begin(), bytes.end())));
    }
    AudioClip* Clip(const char* path) { return Assets::Current().Load<AudioClip>(path); }
    // The cast holds as long as the current backend is a NullAudioBackend, which is what
    // AudioSystem starts with.
    NullAudioBackend& backend() { return static_cast<NullAudioBackend&>(AudioSystem::Current().backend()); }

    Testing::TempFolder _content;
    std::filesystem::path _previousRoot;
    Testing::TestWorld world;
    Testing::LogCapture log;
    AudioSource* source = nullptr;
};

TEST_F(AudioFixture, ClipStopsPlayingWhenItHasRunOut) {
    source->SetClip(Clip("sounds/half.wav"));
    ASSERT_TRUE(source->clip());
    EXPECT_FLOAT_EQ(source->clip()->length(), 0.5f);
    world.Step();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // At 60 frames a second the 0.5 s clip takes 30 frames: after 29 it still plays, and the next
    // one ends it.
    world.StepFrames(29);  // 0.483 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29.f / 60.f, 1e-4f);
    world.Step();  // 0.5 s
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);

    const auto starts = backend().EntriesOf(Kind::Start);
    const auto stops = backend().EntriesOf(Kind::Stop);
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(starts[0].clip, "half");
    // The source ends a voice on the first frame at or past the clip's length, hence a tolerance
    // of one frame.
    EXPECT_NEAR(stops[0].time - starts[0].time, 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(AudioFixture, OneShotOverAPlayingClipLeavesTheClipPlaying) {
    source->SetClip(Clip("sounds/long.wav"));
    source->SetVolume(0.8f);
    source->Play();
    world.StepSeconds(0.2f);
    source->PlayOneShot(Clip("sounds/half.wav"), 0.5f);
    world.StepSeconds(0.6f);  // the one-shot has ended
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.8f, 0.02f);

    const auto starts = backend().EntriesOf(Kind::Start);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].clip, "half");
    // The source's 0.8 times the one-shot's scale of 0.5.
    EXPECT_FLOAT_EQ(starts[1].settings.volume, 0.4f);
    const auto stops = backend().EntriesOf(Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    // The one Stop carries the id of the one-shot, which shows that the main voice was left alone.
    EXPECT_EQ(stops[0].voice, starts[1].voice);

    // A one-shot alone also counts as playing; Stop ends everything.
    world.StepSeconds(1.3f);
    // 0.2, 0.6 and 1.3 s add up to 2.1 s, past the end of the 2 s clip, so the main sound has
    // ended by itself.
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(Clip("sounds/half.wav"));
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, LoopedSourcePlaysUntilStopped) {
    source->SetClip(Clip("sounds/half.wav"));
    source->SetLoop(true);
    source->Play();
    // Six passes of 0.5 s and 0.1 s of a seventh.
    world.StepSeconds(3.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GE(source->time(), 0.f);
    EXPECT_LT(source->time(), 0.5f);
    // A wrap sends nothing to the backend: still one Start and no Stop after six passes.
    EXPECT_TRUE(backend().EntriesOf(Kind::Stop).empty());
    ASSERT_EQ(backend().EntriesOf(Kind::Start).size(), 1u);
    EXPECT_TRUE(backend().EntriesOf(Kind::Start)[0].settings.loop);

    source->SetLoop(false);  // ends at the end of the current pass
    // About 0.4 s of the current pass is left, so 0.5 s is enough to reach its end.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, PauseHoldsTheClockAndPitchSpeedsItUp) {
    source->SetClip(Clip("sounds/half.wav"));
    source->SetPitch(2.f);
    source->Play();
    world.StepSeconds(0.1f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // A second of pause must add nothing to the time.
    world.StepSeconds(1.f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 0.1 s at pitch 2 covers 0.2 s of the clip.
    EXPECT_NEAR(source->time(), 0.2f, 0.02f);
    // Another 0.16 s covers 0.32 s of clip, which brings the position to 0.52, past the end at
    // 0.5.
    world.StepSeconds(0.16f);
    EXPECT_FALSE(source->isPlaying());  // 0.5 s of clip in 0.25 s
    ASSERT_EQ(backend().EntriesOf(Kind::Pause).size(), 1u);
    ASSERT_EQ(backend().EntriesOf(Kind::Resume).size(), 1u);
    EXPECT_FLOAT_EQ(backend().EntriesOf(Kind::Start)[0].settings.pitch, 2.f);
}

// A query matches whole names at the end of a path: "SFX/Voice" finds one group and "Voice" two,
// while a part of a name, another case or a trailing slash finds none.
TEST_F(AudioFixture, MixerGroupsAreFoundByPathAndScaleTheVolume) {
    AudioMixer* mixer = Assets::Current().Load<AudioMixer>("audio/Main.mixer.json");
    ASSERT_NE(mixer, nullptr) << log.Dump();
    struct Case {
        const char* query;
        std::vector<std::string> paths;
    } cases[] = {
        {"Master", {"Master"}},
        {"SFX", {"Master/SFX"}},
        {"Voice", {"Master/SFX/Voice", "Master/Voice"}},
        {"SFX/Voice", {"Master/SFX/Voice"}},
        {"Master/SFX/UI", {"Master/SFX/UI"}},
        {"oice", {}},
        {"sfx", {}},
        {"", {}},
        {"SFX/", {}},
    };
    for (const Case& c : cases) {
        // Names the query in a failure message, as the cases share the same check.
        SCOPED_TRACE(c.query);
        std::vector<std::string> paths;
        for (const AudioMixerGroup* group : mixer->FindMatchingGroups(c.query)) paths.push_back(group->path());
        EXPECT_EQ(paths, c.paths);
    }

    AudioMixerGroup* ui = mixer->FindMatchingGroups("UI").at(0);
    source->SetOutputAudioMixerGroup(ui);
    source->SetVolume(0.5f);
    source->SetClip(Clip("sounds/long.wav"));
    source->Play();
    // The source's 0.5, SFX at 0.5 and Master at 0.8 give 0.2; UI keeps the default of 1.
    EXPECT_FLOAT_EQ(backend().EntriesOf(Kind::Start).at(0).settings.volume, 0.5f * 0.5f * 0.8f);
    mixer->master().SetVolume(0.f);
    // Changing a group does not notify its sources. The new volume goes out when Advance compares
    // it with the last one sent, so a frame has to pass first.
    world.Step();
    ASSERT_FALSE(backend().EntriesOf(Kind::Volume).empty());
    EXPECT_FLOAT_EQ(backend().EntriesOf(Kind::Volume).back().settings.volume, 0.f);
}

TEST_F(AudioFixture, ContentSourcePlaysOnAwakeAndStopsWhenDisabled) {
    const auto roots = world.LoadObjects(R"({"objects": [{"name": "Music", "components": [
        {"type": "Engine.Audio.AudioSource", "_clip": "sounds/long.wav", "_loop": true, "_volume": 0.25}]}]})");
    auto* music = roots.at(0)->GetComponent<AudioSource>();
    // The content does not set `_playOnAwake`, so its default of true starts the clip as the
    // object is loaded.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(backend().EntriesOf(Kind::Start).at(0).settings.volume, 0.25f);
    roots[0]->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(backend().EntriesOf(Kind::Stop).size(), 1u);
    roots[0]->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    World::Current().Destroy(roots[0]);
    world.Step();
    // One Stop came from deactivating the object and the second from destroying it while it played
    // again.
    EXPECT_EQ(backend().EntriesOf(Kind::Stop).size(), 2u);
}

TEST_F(AudioFixture, SeekingAndSwitchingBackendsKeepThePosition) {
    source->SetClip(Clip("sounds/long.wav"));
    source->SetTime(1.5f);  // where Play starts
    source->Play();
    EXPECT_DOUBLE_EQ(backend().EntriesOf(Kind::Start).at(0).settings.position, 1.5);
    world.StepSeconds(0.2f);
    auto replacement = std::make_unique<NullAudioBackend>();
    // Taken before the pointer is moved away. The reference stays valid because AudioSystem then
    // owns the same object.
    NullAudioBackend& next = *replacement;
    AudioSystem::Current().SetBackend(std::move(replacement));
    ASSERT_EQ(next.EntriesOf(Kind::Start).size(), 1u);
    // 1.5 s from the seek plus 0.2 s played.
    EXPECT_NEAR(next.EntriesOf(Kind::Start)[0].settings.position, 1.7, 0.02);
    // 1.7 and 0.31 s pass the clip's 2 s, and the Stop must arrive at the new backend.
    world.StepSeconds(0.31f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(next.EntriesOf(Kind::Stop).size(), 1u);
}

TEST_F(AudioFixture, MissingOrDamagedSoundsAreContentErrors) {
    // Passes the checks for "RIFF" and "WAVE", but the 4 bytes after them are too few for a chunk
    // header, so no data is found.
    ASSERT_TRUE(FileSystem::WriteAtomically(_content / "sounds/broken.wav", "RIFF....WAVEdata"));
    EXPECT_EQ(Clip("sounds/none.wav"), nullptr);
    EXPECT_EQ(Clip("sounds/broken.wav"), nullptr);
    EXPECT_TRUE(log.Contains("sounds/none.wav: cannot read the file"));
    EXPECT_TRUE(log.Contains("sounds/broken.wav:"));
    // Both loads above gave null and the source never had a clip, so Play warns and starts
    // nothing.
    source->Play();
    EXPECT_EQ(log.Count(LogLevel::Warning, "no clip"), 1);
    // A disabled source would never be stopped by its OnDisable: it refuses to start.
    source->SetClip(Clip("sounds/long.wav"));
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_FALSE(source->isPlaying());
    // One warning from Play and one from PlayOneShot.
    EXPECT_EQ(log.Count(LogLevel::Warning, "disabled"), 2);
    EXPECT_TRUE(backend().EntriesOf(Kind::Start).empty());
}

}  // namespace
}  // namespace Engine::Audio
