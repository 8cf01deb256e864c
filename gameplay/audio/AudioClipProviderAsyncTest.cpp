/*
 * Runs the clip provider, the source provider and the preloader together in a small scene and
 * steps the world by hand, so that each test can tell a load in progress from a finished one. A
 * request that completes without a step was served from the table; one that does not has just
 * started a load. That makes the cache probe an action of its own: on a miss it adds an entry, and
 * several tests count on the slot this entry takes. Log capture and recorder notes show the
 * outcomes that no return value carries.
 */
#include "gameplay/audio/AudioClipProviderAsync.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/audio/AudioSourceProvider.h"
#include "gameplay/audio/AudioTestScene.h"
#include "gameplay/audio/DependencyContainer.h"
#include "gameplay/audio/SerializedSoundIdentifier.h"
#include "gameplay/audio/SoundPlayer.h"
#include "gameplay/audio/SoundPreloader.h"

namespace CoreFramework::AudioModule::Providers {
namespace {

using Clip = Engine::Ref<Engine::Audio::AudioClip>;
using Interfaces::SoundIdentifierRef;

// Each call makes a new object, so two calls with the same sound id give two separate cache keys.
// Tests that want a cache hit must hold on to one identifier.
SoundIdentifierRef Animal(const std::string& soundId) {
    return SoundIdentifierRef(std::make_shared<Sounds::SerializedSoundIdentifier>("animals", soundId));
}

// The audio services on the real asset loader, with a preloader of Bark, Meow and Purr whose _loaded
// event notes "loaded".
class AudioClipProviderAsyncTest : public Testing::AudioTestScene {
protected:
    // The base fixture has already written the sounds and the library, so the scene can load here.
    // The three pointers belong to this scene and are of no use after another one is loaded.
    AudioClipProviderAsyncTest() {
        Load(R"({"objects": [)" + RecorderObject("loaded") + R"(,
            {"id": "preloader", "name": "Preloader", "components": [
                {"type": "CoreFramework.AudioModule.Loaders.SoundPreloader",
                 "_soundsForPreload": [{"_groupId": "animals", "_soundId": "Bark"}, {"_groupId": "animals", "_soundId": "Meow"},
                                       {"_groupId": "animals", "_soundId": "Purr"}],
                 "_loaded": [{"target": "#loaded/Tests.Framework.Recorder", "method": "Note"}]}]},)" +
             AudioServices() + "]}");
        Engine::GameObject& audio = *Engine::GameObject::Find("Audio");
        _clips = audio.GetComponent<AudioClipProviderAsync>();
        _sources = audio.GetComponent<AudioSourceProvider>();
        _preloader = Engine::GameObject::Find("Preloader")->GetComponent<Loaders::SoundPreloader>();
    }

    // Whether a Get of `id` is served from the cache, without a frame passing.
    bool IsCached(const SoundIdentifierRef& id) { return _clips->Get(id).IsCompleted(); }
    // One step is enough for a load to finish, as the first test shows; the second is slack. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value,
    // hence the empty clip for an unfinished task.
    Clip LoadNow(const SoundIdentifierRef& id) {
        auto task = _clips->Get(id);
        _world.StepFrames(2);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.GetResult() : Clip();
    }

    AudioClipProviderAsync* _clips = nullptr;
    AudioSourceProvider* _sources = nullptr;
    Loaders::SoundPreloader* _preloader = nullptr;
};

TEST_F(AudioClipProviderAsyncTest, OneIdentifierObjectSharesOneLoadAndEqualIdsLoadApart) {
    const SoundIdentifierRef bark = Animal("Bark");
    auto first = _clips->Get(bark);
    // The first request has already put its unfinished handle in the table, so this one waits on
    // the same load.
    auto second = _clips->Get(bark);
    EXPECT_FALSE(first.IsCompleted()) << "a load is in progress during the frame that starts it";
    _world.Step();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    ASSERT_TRUE(first.GetResult());
    EXPECT_EQ(first.GetResult()->length(), 0.5f);
    EXPECT_EQ(first.GetResult().Get(), second.GetResult().Get());

    const SoundIdentifierRef otherBark = Animal("Bark");
    EXPECT_FALSE(IsCached(otherBark));
    EXPECT_TRUE(IsCached(bark));
    EXPECT_EQ(_log.failureCount(), 0);
}

// The three loads fill slot 0 with a, slot 1 with b and slot 2 with c. The first Dispose frees
// slot 0, and the failed probe of a loads it again into that slot. Disposing by c's identifier
// then walks from slot 0, meets a's Bark first and releases that, so c itself stays cached.
TEST_F(AudioClipProviderAsyncTest, DisposeReleasesTheFirstSucceededEntryWithTheSoundIdInSlotOrder) {
    const SoundIdentifierRef a = Animal("Bark"), b = Animal("Meow"), c = Animal("Bark");
    for (const auto& id : {a, b, c}) LoadNow(id);

    _clips->Dispose(Sounds::SerializedSoundIdentifier("other group", "Bark"));  // only the sound id counts
    EXPECT_FALSE(IsCached(a));
    EXPECT_TRUE(IsCached(c));
    _world.StepFrames(2);  // a is back, in the slot it was released from

    _clips->Dispose(*c);
    EXPECT_FALSE(IsCached(a)) << "the entry added after the release took the freed first slot";
    EXPECT_TRUE(IsCached(c));
    EXPECT_TRUE(IsCached(b));
}

// Bark is still loading when it is disposed, so its entry is passed over and the waiting request
// gets its clip. The two frames spent on Ghost finish Bark as well. Ghost's handle is failed but
// valid, so a second request completes at once, again with no clip.
TEST_F(AudioClipProviderAsyncTest, LoadsInProgressAndFailedLoadsAreNotReleased) {
    const SoundIdentifierRef bark = Animal("Bark"), ghost = Animal("Ghost");
    auto loading = _clips->Get(bark);
    _clips->Dispose(*bark);
    EXPECT_FALSE(LoadNow(ghost)) << "a sound without a file loads as no clip";
    _clips->Dispose(*ghost);
    _world.Step();
    ASSERT_TRUE(loading.IsCompleted());
    EXPECT_TRUE(loading.GetResult());
    EXPECT_TRUE(IsCached(bark));
    EXPECT_TRUE(IsCached(ghost)) << "the failed load stays cached for its identifier object";
    EXPECT_FALSE(_clips->Get(ghost).GetResult());
}

// The lookup runs before the first wait, so both tasks are faulted as soon as Get returns and no
// step is needed. The exception comes out when the result is read.
TEST_F(AudioClipProviderAsyncTest, KeysTheLibraryCannotResolveFailTheRequest) {
    auto missingSound = _clips->Get(Animal("Moo"));
    auto missingGroup = _clips->Get(SoundIdentifierRef(std::make_shared<Sounds::SerializedSoundIdentifier>("birds", "Tweet")));
    EXPECT_TRUE(missingSound.IsFaulted());
    EXPECT_THROW(missingSound.GetResult(), std::out_of_range);
    EXPECT_THROW(missingGroup.GetResult(), std::out_of_range);
}

TEST_F(AudioClipProviderAsyncTest, ALocalizationCodeAppliesToLoadsMadeAfterIt) {
    const SoundIdentifierRef bark = Animal("Bark");
    EXPECT_EQ(LoadNow(bark)->length(), 0.5f);
    _clips->SetLocalization("de");
    EXPECT_EQ(LoadNow(bark)->length(), 0.5f) << "the cached clip of the earlier playlist";
    EXPECT_EQ(LoadNow(Animal("Bark"))->length(), 1.f) << "the German Bark is the meow clip";
    // Slot 0 holds bark with the 0.5 s clip and slot 1 the German Bark of 1 s. Dispose takes slot
    // 0, so the next request for bark loads anew and follows the "de" playlist.
    _clips->Dispose(*bark);
    EXPECT_EQ(LoadNow(bark)->length(), 1.f);
}

TEST_F(AudioClipProviderAsyncTest, SourcesAreRoutedToTheirTrackAndDestroyedWhenTheProviderStops) {
    Engine::Ref<Engine::Audio::AudioSource> first = _sources->Get("SFX");
    Engine::Ref<Engine::Audio::AudioSource> second = _sources->Get("Music");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first->outputAudioMixerGroup()->path(), "Master/SFX");
    EXPECT_EQ(first->gameObject().name(), "AudioSource from Factory");
    EXPECT_EQ(first->transform().parent(), &_sources->transform());
    EXPECT_EQ(_sources->GetCached("SFX"), first.Get()) << "a source that is not playing is reused";

    EXPECT_THROW(_sources->Get("Voices"), std::out_of_range);
    // Deactivating the object runs OnDisable, which disposes the provider. The references are read
    // after a step and are then empty, though nobody reset them.
    _sources->gameObject().SetActive(false);
    _world.Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

// Each sound takes one frame: Bark is in after the first, Meow after the second, Purr after the
// third, and only then is "loaded" noted. A finished preloader still refuses a second Preload with
// a warning until it is disposed.
TEST_F(AudioClipProviderAsyncTest, ThePreloaderLoadsEverySoundOnceAndRaisesLoaded) {
    _preloader->Preload();
    _world.StepFrames(2);
    EXPECT_TRUE(Notes().empty()) << "one sound after the other";
    _world.Step();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"loaded"}));
    _preloader->Preload();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "Preloading already in process..."), 1);

    const SoundIdentifierRef bark = Animal("Bark");
    // This Bark has its own identifier object, so it gets an entry behind the preloader's three.
    // It goes only if Dispose releases the sound id Bark a second time.
    LoadNow(bark);
    _preloader->Dispose();  // releases each sound's first entry twice over: its own Bark, then bark
    EXPECT_FALSE(IsCached(bark));
    _preloader->Preload();
    _world.StepFrames(3);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"loaded", "loaded"})) << "a disposed preloader preloads again";
}

TEST_F(AudioClipProviderAsyncTest, ADisposedPreloadStopsBetweenTwoSoundsWithoutLoaded) {
    _preloader->Preload();
    _world.Step();  // Bark is in, Meow is loading
    _preloader->Dispose();
    // Meow and Purr would need two more frames, so after three an empty list means that the
    // preload stopped and is not merely late.
    _world.StepFrames(3);
    EXPECT_TRUE(Notes().empty());
}

// The container of a scene serves that scene only: once it is gone, the services of a later
// scene find none and say so.
TEST_F(AudioClipProviderAsyncTest, ALaterSceneWithoutAContainerFindsNone) {
    EXPECT_EQ(Dependencies::DependencyContainer::Instance()->ClipProvider(), _clips);
    EXPECT_TRUE(_log.Contains("[DependencyContainer] Initialized. ClipProvider = Audio "
                              "(CoreFramework.AudioModule.Providers.AudioClipProviderAsync), SourceProvider = Audio "
                              "(CoreFramework.AudioModule.Providers.AudioSourceProvider)"));
    // This scene has a clip provider and a player but no container, so both wake without the
    // services they look for.
    _content.Write("scenes/Quiet.scene.json", R"({"objects": [{"name": "Clips", "components": [
        {"type": "CoreFramework.AudioModule.Providers.AudioClipProviderAsync"},
        {"type": "CoreFramework.AudioModule.Players.SoundPlayer", "_track": "SFX"}]}]})");
    Engine::SceneManager::LoadSceneNow("Quiet");
    _world.Step();
    EXPECT_EQ(Dependencies::DependencyContainer::Instance(), nullptr);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "[AudioClipProviderAsync] No DependencyContainer in the scene"), 1);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "[PlayerAsync] AudioSource for track 'SFX' is NULL!"), 1);
    EXPECT_TRUE(_log.Contains("[SoundPlayer] ClipProvider = "));
    // The components are looked up afresh, because _clips still points at the provider of the
    // first scene.
    Engine::GameObject& clips = *Engine::GameObject::Find("Clips");
    EXPECT_TRUE(clips.GetComponent<AudioClipProviderAsync>()->Get(Animal("Bark")).IsFaulted());
    EXPECT_TRUE(clips.GetComponent<Players::SoundPlayer>()->Play(Animal("Bark"), {}).IsCompletedSuccessfully())
        << "a player that could not be made ends its requests at once";
}

}  // namespace
}  // namespace CoreFramework::AudioModule::Providers
