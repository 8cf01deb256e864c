/*
 * Loads scenes from JSON text, steps a simulated world by frames or seconds and compares what the
 * null audio backend and the log recorded. Requests need the first frame and a clip load before
 * anything sounds, so the tests step a few frames before they look at the starts. The timings rest
 * on the clip lengths: bark 0.5 s, meow 1 s and purr 2 s. Whether a clip was released is read from
 * the provider's cache.
 */
#include "gameplay/audio/SoundPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "gameplay/audio/AudioClipProviderAsync.h"
#include "gameplay/audio/AudioTestScene.h"
#include "gameplay/audio/LoopedSequencedSoundPlayer.h"
#include "gameplay/audio/LoopedSoundPlayer.h"
#include "gameplay/audio/RandomSoundItem.h"
#include "gameplay/audio/SequenceSoundItems.h"
#include "gameplay/audio/SoundItem.h"
#include "gameplay/audio/SoundPreloader.h"
#include "gameplay/audio/StopSoundSignalDispatcher.h"

namespace CoreFramework::AudioModule::Players {
namespace {

using Kind = Engine::Audio::NullAudioBackend::Kind;
using Strings = std::vector<std::string>;

const std::string kNs = "CoreFramework.AudioModule.";

// An object with a SoundIdentifier of the group "animals" and a SoundItem holding it.
std::string ItemObject(const std::string& id, const std::string& soundId) {
    // The item refers to its neighbour component by object id and type: for the id "bark" the
    // reference is "#bark/CoreFramework.AudioModule.Sounds.SoundIdentifier".
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [
        {"type": ")" + kNs + R"(Sounds.SoundIdentifier", "_groupId": "animals", "_soundId": ")" + soundId + R"("},
        {"type": ")" + kNs + R"(Sounds.SoundItem", "_soundIdentifier": "#)" + id + "/" + kNs + R"(Sounds.SoundIdentifier"}]})";
}
std::string Player(const std::string& name, const std::string& type, const std::string& track) {
    return R"({"name": ")" + name + R"(", "components": [{"type": ")" + kNs + "Players." + type +
           R"(", "_track": ")" + track + R"("}]})";
}

// The three players (the SoundPlayer on "SFX", the looped ones on "Music"), items for each sound,
// and a stop dispatcher for the group "animals" and the track "Music".
class SoundPlayerTest : public Testing::AudioTestScene {
protected:
    SoundPlayerTest() {
        // "Random" carries two random items whose order matters: index 0 can pick only Meow, which
        // makes its result predictable, and index 1 is empty. "Ghosts" names a sound for which no
        // clip is found. The dispatcher's track "Music" is shared by both looped players, while
        // the SoundPlayer on "SFX" can be reached only through the group.
        Load(R"({"objects": [)" + ItemObject("bark", "Bark") + "," + ItemObject("meow", "Meow") + "," +
             ItemObject("purr", "Purr") + R"(,
            {"id": "random", "name": "Random", "components": [
                {"type": ")" + kNs + R"(Sounds.RandomSoundItem", "_soundIdentifiers": [)" + Sound("Meow") + R"(]},
                {"type": ")" + kNs + R"(Sounds.RandomSoundItem"}]},
            {"id": "abc", "name": "Sequence", "components": [)" +
             SequenceItem("a", "Bark", 0.25, 0.5f) + "," + SequenceItem("b", "Meow", 0.5, 1.f) + "," +
             SequenceItem("c", "Purr", 0, 1.f) + R"(,
                {"type": ")" + kNs + R"(Sounds.SequenceSoundItems", "_soundItems": ["#a", "#b", "#c"]}]},
            {"id": "ghosts", "name": "Ghosts", "components": [)" +
             SequenceItem("ghost1", "Ghost", 0, 1.f) + "," + SequenceItem("ghost2", "Ghost", 0, 1.f) + R"(,
                {"type": ")" + kNs + R"(Sounds.SequenceSoundItems", "_soundItems": ["#ghost1", "#ghost2"]}]},
            {"name": "Stop", "components": [{"type": ")" + kNs + R"(Signals.StopSoundSignalDispatcher",
                "_soundIdentifier": {"_groupId": "animals", "_soundId": "Purr"}, "_track": "Music"}]},
            )" + Player("Player", "SoundPlayer", "SFX") + "," + Player("Loop", "LoopedSoundPlayer", "Music") + "," +
             Player("Sequencer", "LoopedSequencedSoundPlayer", "Music") + "," + AudioServices() + "]}");
    }

    static std::string SequenceItem(const std::string& id, const std::string& soundId, double startDelay, float volume) {
        return R"({"type": ")" + kNs + R"(Sounds.SequenceSoundItem", "id": ")" + id + R"(", "_soundIdentifier": )" + Sound(soundId) +
               R"(, "_startDelay": )" + std::to_string(startDelay) + R"(, "_volume": )" + std::to_string(volume) + "}";
    }

    template <class T>
    static T& Get(const std::string& object) {
        // The object and the component must exist, since both pointers are dereferenced directly.
        return *Engine::GameObject::Find(object)->GetComponent<T>();
    }
    static Sounds::SoundItem* Item(const std::string& object) { return &Get<Sounds::SoundItem>(object); }
    // Whether the clip provider serves the item's identifier from its cache (a clip not released).
    static bool IsCached(const std::string& item) {
        // Asks through Get, the call that also loads clips: a task that is complete on return
        // means the clip was there already. A false answer can therefore start a new load of that
        // clip, so the order of these checks matters.
        return Get<Providers::AudioClipProviderAsync>("Audio").Get(Item(item)->GetIdentifier()).IsCompleted();
    }
    static Engine::Audio::AudioSource& SourceOf(const std::string& player) {
        return *Engine::GameObject::Find(player)->GetComponentInChildren<Engine::Audio::AudioSource>(true);
    }
    static std::vector<double> StartTimes() {
        std::vector<double> times;
        for (const auto& entry : Backend().EntriesOf(Kind::Start)) times.push_back(entry.time);
        return times;
    }
};

TEST_F(SoundPlayerTest, OneShotsSoundTogetherAndEachEndReleasesTheLatestSound) {
    SoundPlayer& player = Get<SoundPlayer>("Player");
    player.PlayOneShot(Item("bark"));  // before the first frame: waits for the player
    _world.StepFrames(2);
    player.PlayOneShot(Item("meow"));
    _world.StepFrames(2);
    EXPECT_EQ(Started(), (Strings{"bark", "meow"}));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(_log.Contains("[PlayerAsync] AudioClip FOUND: bark"));

    // At 60 frames a second, 4 frames and 0.5 s make about 0.57 s since the start: past the bark's
    // 0.5 s, but short of the meow's 1 s.
    _world.StepSeconds(0.5f);  // the bark has ended, the meow goes on
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(_log.Contains("Trying to play sound: Meow on track: SFX")) << "the latest sound, not the one that ended";
    EXPECT_TRUE(IsCached("bark"));
    // The end of the bark released the identifier held at that time, which was Meow's.
    EXPECT_FALSE(IsCached("meow")) << "released when the bark ended";
    _world.StepSeconds(0.6f);
    EXPECT_FALSE(player.IsPlaying());
    // Both ends released Meow, the latest sound, so the bark's clip is still cached after
    // everything has fallen silent.
    EXPECT_TRUE(IsCached("bark"));
    EXPECT_EQ(_log.failureCount(), 0) << ::testing::PrintToString(_log.messages());
}

TEST_F(SoundPlayerTest, PlayStopsThePreviousSoundAndItsEndReleasesTheNewerOne) {
    SoundPlayer& player = Get<SoundPlayer>("Player");
    player.Play(Item("bark"));
    _world.StepFrames(3);
    // The player exists by now, so this call reaches Stop without suspending, and the stop can be
    // checked before the next step. The first Play called Stop too, but with nothing sounding it
    // left no Stop entry, hence the count of 1.
    player.Play(Item("purr"));
    EXPECT_EQ(Backend().EntriesOf(Kind::Stop).size(), 1u) << "the bark stops at once";
    EXPECT_FALSE(IsCached("bark"));
    // About 0.35 s after the first request, so the bark's 0.5 s wait is still running and has
    // released nothing yet.
    _world.StepSeconds(0.3f);
    EXPECT_TRUE(IsCached("purr"));
    // Now about 0.65 s have passed. The bark's coroutine has resumed and released the latest
    // sound, Purr, which has most of its 2 s still to go.
    _world.StepSeconds(0.3f);  // the bark's wait has run out
    EXPECT_FALSE(IsCached("purr"));
    EXPECT_EQ(Started(), (Strings{"bark", "purr"}));
    EXPECT_TRUE(player.IsPlaying()) << "a released clip sounds on";
}

TEST_F(SoundPlayerTest, TryToPlayDoesNothingWhileTheSourceSounds) {
    SoundPlayer& player = Get<SoundPlayer>("Player");
    player.TryToPlay(Item("bark"));
    _world.StepFrames(3);
    player.TryToPlay(Item("meow"));
    // An empty random item throws when it picks: it must not pick.
    player.TryToPlay(Engine::GameObject::Find("Random")->GetComponents<Sounds::RandomSoundItem>()[1]);
    _world.StepFrames(3);
    EXPECT_EQ(Started(), Strings{"bark"});
    // Had the empty item been asked for a pick, its exception would count as a failure here.
    EXPECT_EQ(_log.failureCount(), 0);

    // Lets the 0.5 s bark run out, so that the next request finds a silent source.
    _world.StepSeconds(0.5f);
    player.TryToPlay(Engine::GameObject::Find("Random")->GetComponents<Sounds::RandomSoundItem>()[0]);
    _world.StepFrames(3);
    EXPECT_EQ(Started(), (Strings{"bark", "meow"}));
}

TEST_F(SoundPlayerTest, ALoopPlaysUntilStoppedAndReleasesItsClip) {
    LoopedSoundPlayer& loop = Get<LoopedSoundPlayer>("Loop");
    loop.Play(Item("bark"));
    // Six times the length of the bark. The single Start entry checked below shows that the source
    // itself loops and is not started anew for each round.
    _world.StepSeconds(3.f);
    EXPECT_TRUE(SourceOf("Loop").isPlaying());
    EXPECT_TRUE(SourceOf("Loop").loop());
    EXPECT_EQ(Started(), Strings{"bark"});

    loop.Play(Item("meow"));  // stops the bark first
    _world.StepFrames(3);
    EXPECT_EQ(Started(), (Strings{"bark", "meow"}));
    EXPECT_FALSE(IsCached("bark"));
    loop.Stop();
    EXPECT_FALSE(SourceOf("Loop").isPlaying());
    EXPECT_FALSE(IsCached("meow"));
}

TEST_F(SoundPlayerTest, ALoopStoppedWhileItsClipLoadsNeverSounds) {
    // Gets the first frame over with, so that Play goes on to load the clip and Stop arrives
    // during that load, not during the wait for the player.
    _world.Step();
    LoopedSoundPlayer& loop = Get<LoopedSoundPlayer>("Loop");
    loop.Play(Item("purr"));
    loop.Stop();
    _world.StepFrames(3);
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "Can't play sound purr - AudioSource has been destroyed or stopped"), 1);
}

TEST_F(SoundPlayerTest, StopSignalsStopThePlayersOfATrackOrOfAGroup) {
    auto& stop = Get<Signals::StopSoundSignalDispatcher>("Stop");
    stop.StopTrack();  // before any player's first frame: nothing to stop
    LoopedSoundPlayer& loop = Get<LoopedSoundPlayer>("Loop");
    loop.Play(Item("purr"));
    _world.StepFrames(3);
    ASSERT_TRUE(SourceOf("Loop").isPlaying());

    stop.StopSound();
    EXPECT_TRUE(SourceOf("Loop").isPlaying()) << "no player hears the sound id signal";
    stop.StopTrack();
    EXPECT_FALSE(SourceOf("Loop").isPlaying());

    // Two players on different tracks now sound with clips of the group "animals": purr on "Music"
    // and meow on "SFX". One group signal has to reach both.
    loop.Play(Item("purr"));
    Get<SoundPlayer>("Player").PlayOneShot(Item("meow"));
    _world.StepFrames(3);
    stop.StopGroup();
    EXPECT_FALSE(SourceOf("Loop").isPlaying());
    EXPECT_FALSE(SourceOf("Player").isPlaying()) << "the meow is of the group too";

    Engine::GameObject& player = Get<SoundPlayer>("Player").gameObject();
    player.SetActive(false);
    player.SetActive(true);
    // One message comes from the first enabling when the scene was loaded, the other from
    // switching the object off and on again.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Info, "SoundPlayer enabled and subscribing to signals."), 2);
}

TEST_F(SoundPlayerTest, ASequencePlaysFromItsSecondItemEachAfterItsDelayAtItsVolume) {
    Get<LoopedSequencedSoundPlayer>("Sequencer").Play(&Get<Sounds::SequenceSoundItems>("Sequence"));
    // B (meow: 0.5 s delay, 1 s), C (purr: no delay, 2 s), A (bark: 0.25 s delay, 0.5 s), B ...
    _world.StepSeconds(5.f);
    // The starts fall at about 0.5, 1.5, 3.75 and 4.75 s; the next one would come at about 5.75 s,
    // after the 5 s stepped.
    EXPECT_EQ(Started(), (Strings{"meow", "purr", "bark", "meow"}));
    const std::vector<double> times = StartTimes();
    ASSERT_EQ(times.size(), 4u);
    const double frame = 1.0 / 60;
    // Each gap is the length of the sound before plus the delay of the next item: 1 + 0 for meow
    // to purr, 2 + 0.25 for purr to bark, 0.5 + 0.5 for bark to meow. Three frames, or 0.05 s, are
    // allowed for frame rounding.
    EXPECT_NEAR(times[1] - times[0], 1.0, 3 * frame);
    EXPECT_NEAR(times[2] - times[1], 2.25, 3 * frame);
    EXPECT_NEAR(times[3] - times[2], 1.0, 3 * frame);
    // Index 2 is the bark, the only item of the sequence configured with half volume.
    EXPECT_FLOAT_EQ(Backend().EntriesOf(Kind::Start)[2].settings.volume, 0.5f);

    Get<LoopedSequencedSoundPlayer>("Sequencer").Stop();
    // Long enough for the purr that was due next, so an unchanged count shows that the sequence
    // itself has ended and not just the current sound.
    _world.StepSeconds(3.f);
    EXPECT_EQ(Started().size(), 4u);
}

TEST_F(SoundPlayerTest, ASequenceOfClipsThatFailLogsAndTakesAFramePerItem) {
    Get<LoopedSequencedSoundPlayer>("Sequencer").Play(&Get<Sounds::SequenceSoundItems>("Ghosts"));
    _world.StepFrames(20);
    const int errors = _log.Count(Engine::LogLevel::Error, "[PlayerAsync] AudioClip not found for sound ID: Ghost");
    // The lower bound shows that the sequence goes on after a failed clip. The upper bound allows
    // at most one failure per stepped frame, so a sequence in which nothing can play must not spin
    // within a frame.
    EXPECT_GE(errors, 5);
    EXPECT_LE(errors, 20);
    EXPECT_TRUE(Started().empty());
}

TEST_F(SoundPlayerTest, APlayerWithoutAMixerGroupEndsItsRequestsAtOnce) {
    Load(R"({"objects": [)" + Player("Lost", "SoundPlayer", "Voices") + "]}");
    SoundPlayer& lost = Get<SoundPlayer>("Lost");
    // Requested before the first frame, so it waits. The step below runs Start, which finds no
    // player and thereby ends the wait without an error for the caller.
    auto early = lost.Play(Item("bark")->GetIdentifier(), {});
    _world.Step();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Exception, "[SoundDataProvider] No mixer group for track 'Voices'"), 1);
    EXPECT_TRUE(early.IsCompletedSuccessfully());
    // After the failed Start the request completes within the call, with no further step.
    EXPECT_TRUE(lost.Play(Item("bark")->GetIdentifier(), {}).IsCompletedSuccessfully());
    lost.PlayOneShot(Item("bark"));
    lost.Stop();
    _world.StepFrames(3);
    EXPECT_TRUE(Started().empty());
    // The one failure is the mixer group exception from Start; the later requests and the Stop add
    // none.
    EXPECT_EQ(_log.failureCount(), 1);
}

// Content calls a player with an item object: the overload is the one of the item it holds (a
// preloader with nothing to load raises its event at once).
TEST_F(SoundPlayerTest, EditorEventsPickTheOverloadOfTheItemTheyName) {
    const std::string player = "#player/" + kNs + "Players.SoundPlayer";
    Load(R"({"objects": [)" + ItemObject("bark", "Bark") + R"(,
        {"id": "random", "name": "OneRandom", "components": [
            {"type": ")" + kNs + R"(Sounds.RandomSoundItem", "_soundIdentifiers": [)" + Sound("Meow") + R"(]}]},
        {"id": "player", "name": "Caller", "components": [
        {"type": ")" + kNs + R"(Players.SoundPlayer", "_track": "SFX"},
        {"type": ")" + kNs + R"(Loaders.SoundPreloader", "_loaded": [
            {"target": ")" + player + R"(", "method": "PlayOneShot", "arg": "#bark"},
            {"target": ")" + player + R"(", "method": "PlayOneShot", "arg": "#random"}]}]}]})");
    // Comes before the first frame, so both one-shots wait for the player and then start in the
    // order in which the event lists them.
    Get<Loaders::SoundPreloader>("Caller").Preload();
    _world.StepFrames(3);
    EXPECT_EQ(Started(), (Strings{"bark", "meow"}));
    EXPECT_EQ(_log.failureCount(), 0);
}

}  // namespace
}  // namespace CoreFramework::AudioModule::Players
