/*
 * Runs MusicPlayer and SoundsPlayer in a test world and judges them by the Start entries the null
 * audio backend records. A test places objects from JSON, steps the world's time and compares the
 * clips started so far. The fixture writes its own clips, so their lengths, and with them the
 * expected start times, are known.
 */
#include "utils/sound/MusicPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/Detail/ClipFormats.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "utils/sound/SoundTypes.h"
#include "utils/sound/SoundsPlayer.h"

namespace Utils::Sounds {
namespace {

using Kind = Engine::Audio::NullAudioBackend::Kind;

// Three silent tracks of 0.5, 0.3 and 0.4 s and a speaker, in a temporary content folder.
class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest() {
        // Both registrations come before any Place(), whose JSON names these component types.
        Engine::Audio::RegisterAudioTypes(Engine::TypeRegistry::Instance());
        RegisterSoundTypes(Engine::TypeRegistry::Instance());
        _previousRoot = Engine::Assets::ContentRoot();
        Engine::Assets::SetContentRoot(_content.path());
        WriteSilence("sounds/a.wav", 0.5);
        WriteSilence("sounds/b.wav", 0.3);
        WriteSilence("sounds/c.wav", 0.4);
    }
    // The content root is shared state, so it is put back for the tests that follow.
    ~MusicPlayerTest() override { Engine::Assets::SetContentRoot(_previousRoot); }

    // Writes 1000 samples a second, so 0.3 s becomes 300 zeros. The ASSERT needs a function
    // returning void, which a constructor is not.
    void WriteSilence(const char* path, double seconds) {
        std::filesystem::create_directories((_content / path).parent_path());
        const auto bytes = Engine::Audio::Detail::EncodeWav16(
            std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 0), 1, 1000);
        ASSERT_TRUE(
            Engine::FileSystem::WriteAtomically(_content / path, std::string(bytes.begin(), bytes.end())));
    }

    // The first track comes from the engine's random generator: seed it to start at `first`.
    static void SeedForStart(int first, int tracks) {
        // Tries seeds until the first draw gives `first`, then seeds again because the trial used
        // up that draw. Awake must make the next draw, over the same number of tracks. `first` has
        // to be a value the range can give, or the loop does not end.
        for (std::uint32_t seed = 1;; ++seed) {
            Engine::Random::InitState(seed);
            if (Engine::Random::Range(0, tracks) == first) {
                Engine::Random::InitState(seed);
                return;
            }
        }
    }

    // `fields` is pasted as text behind the last field, so it must be empty or begin with a comma.
    // "#music" points the player at the object it sits on.
    void Place(const std::string& fields) {
        _world.LoadObjects(R"({"objects": [{"id": "music", "name": "Music", "components": [
            {"type": "Engine.Audio.AudioSource"},
            {"type": "Utils.Sounds.MusicPlayer", "_musicPlayer": "#music")" +
                           fields + "}]}]}");
    }
    Engine::Audio::NullAudioBackend& backend() const {
        // The cast is unchecked and relies on the test world running on the null backend.
        return static_cast<Engine::Audio::NullAudioBackend&>(Engine::Audio::AudioSystem::Current().backend());
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        // Entries carry the bare clip name: "sounds/a.wav" is recorded as "a".
        for (const auto& entry : backend().EntriesOf(Kind::Start)) clips.push_back(entry.clip);
        return clips;
    }
    Engine::Audio::AudioSource& source() const {
        return *Engine::GameObject::Find("Music")->GetComponent<Engine::Audio::AudioSource>();
    }
    MusicPlayer& player() const { return *Engine::GameObject::Find("Music")->GetComponent<MusicPlayer>(); }

    // Declared before `_world`, so the world is destroyed before the folder its clips came from.
    Engine::Testing::TempFolder _content;
    std::filesystem::path _previousRoot;
    Engine::Testing::TestWorld _world;
};

constexpr const char* kTracks = R"(, "_musicClips": ["sounds/a.wav", "sounds/b.wav", "sounds/c.wav"])";

TEST_F(MusicPlayerTest, PlaysTheTracksInOrderFromARandomFirstOne) {
    SeedForStart(2, 3);
    Place(std::string(kTracks) + R"(, "_delayBeforeStartPlaying": 0.5)");
    _world.StepSeconds(0.45f);
    EXPECT_TRUE(Played().empty()) << "the start waits for its delay";
    // Brings the total to 2.25 s. Starting at 0.5 s with c, the tracks begin near 0.5, 0.9, 1.4,
    // 1.7 and 2.1 s, and a sixth is not due until about 2.6 s, which leaves some room for the
    // frames lost at each change.
    _world.StepSeconds(0.1f + 0.4f + 0.5f + 0.3f + 0.4f + 0.1f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"c", "a", "b", "c", "a"}));
    const auto starts = backend().EntriesOf(Kind::Start);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double gap = starts[i].time - starts[i - 1].time;
        const double length[] = {0.5, 0.3, 0.4};
        // Turns the clip name into an index: "c" gives 2, whose length is 0.4 s.
        const int track = starts[i - 1].clip[0] - 'a';
        EXPECT_NEAR(gap, length[track], 2.5 / 60) << "the next track follows within a frame or two";
    }
}

TEST_F(MusicPlayerTest, OneTrackIsPlayedAgainEachTimeItEnds) {
    // Needs no seed: with one clip the index goes from 0 to 1 and wraps back at each switch.
    Place(R"(, "_musicClips": ["sounds/b.wav"])");
    _world.StepSeconds(1.f);
    EXPECT_EQ(Played(), (std::vector<std::string>(4, "b"))) << "at 0, 0.3, 0.6 and 0.9 s";
}

TEST_F(MusicPlayerTest, StoppingFadesTheVolumeOutThenStopsForGood) {
    Place(std::string(kTracks) + R"(, "_volume": 0.8)");
    _world.StepSeconds(0.2f);
    player().StopPlaying();
    // Steps to 0.75 s into the fade; the next two reach 1.45 s, just before its end, and 1.55 s,
    // just after.
    _world.StepSeconds(0.75f);
    EXPECT_GT(source().volume(), 0);
    EXPECT_LT(source().volume(), 0.8f) << "half way through the 1.5 s fade";
    _world.StepSeconds(0.7f);
    EXPECT_TRUE(source().isPlaying()) << "the music goes on until the fade ends";
    _world.StepSeconds(0.1f);
    EXPECT_EQ(source().volume(), 0);
    EXPECT_FALSE(source().isPlaying());
    const std::size_t started = Played().size();
    // Far longer than any track, so a watcher still running would have started another by now.
    _world.StepSeconds(3.f);
    EXPECT_EQ(Played().size(), started) << "no track starts afterwards";
}

TEST_F(MusicPlayerTest, StoppingBeforeTheStartDelayMeansNothingEverPlays) {
    Place(std::string(kTracks) + R"(, "_delayBeforeStartPlaying": 2)");
    _world.StepSeconds(0.5f);
    player().StopPlaying();
    // Ends at 5.5 s, well past the 2 s at which the music would have begun.
    _world.StepSeconds(5.f);
    EXPECT_TRUE(Played().empty());
}

TEST_F(MusicPlayerTest, WithoutTracksThePlayerReportsAndSwitchesOff) {
    // Set up before Place(), because the error comes from Awake.
    Engine::Testing::LogCapture log;
    Place("");
    _world.StepSeconds(0.5f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Add sound tracks please!!!"), 1);
    EXPECT_FALSE(player().enabled());
    EXPECT_TRUE(Played().empty());
}

TEST_F(MusicPlayerTest, TheSoundsPlayerPlaysOnlyClipsItHas) {
    _world.LoadObjects(R"({"objects": [{"id": "fx", "name": "Effects", "components": [
        {"type": "Engine.Audio.AudioSource", "_playOnAwake": false},
        {"type": "Utils.Sounds.SoundsPlayer", "_source": "#fx", "_clips": ["sounds/a.wav", "sounds/b.wav"], "_volume": 0.5}]}]})");
    auto* sounds = Engine::GameObject::Find("Effects")->GetComponent<SoundsPlayer>();
    // With two clips the valid indices are 0 and 1, so 2 and -1 are the nearest on either side.
    sounds->PlaySound(2);
    sounds->PlaySound(-1);
    EXPECT_TRUE(Played().empty());
    sounds->PlaySound(1);
    sounds->PlaySoundWithVolume(0, 0.25f);
    // May pick either clip, so only the number of starts covers it.
    sounds->PlayRandomSound();
    const auto starts = backend().EntriesOf(Kind::Start);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].clip, "b");
    EXPECT_EQ(starts[1].clip, "a");
    EXPECT_FLOAT_EQ(starts[0].settings.volume, 0.5f);
    EXPECT_FLOAT_EQ(starts[1].settings.volume, 0.25f);
}

}  // namespace
}  // namespace Utils::Sounds
