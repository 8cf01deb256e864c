/*
 * Checks the path from a sound key to a clip key, the track look-up, the rebuilding of the
 * flattened list, playlist copies and the loading of key holders from content. The fixture writes
 * a small library as JSON files, loads a scene whose provider refers to it and keeps that provider
 * for the tests. Several entries are duplicates on purpose, each with its own clip key, so a
 * result shows which one was chosen.
 */
#include "gameplay/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/audio/AudioModuleTypes.h"
#include "gameplay/audio/RandomSoundItem.h"
#include "gameplay/audio/SerializedSoundIdentifier.h"
#include "gameplay/audio/SoundDataProvider.h"
#include "gameplay/audio/SoundItems.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::AudioModule {
namespace {

// Common prefix of the registered type names used in the JSON below.
const std::string kNs = "CoreFramework.AudioModule.";

// Builds one sound entry as JSON. It sets no group id, since the look-up takes the group from the
// enclosing SoundGroup.
std::string Entry(const std::string& key, const std::string& soundId) {
    return R"({"_soundAssetReference": ")" + key + R"(", "_soundId": ")" + soundId + R"("})";
}
// Both playlist arguments are raw JSON: the default is a single object, while the localized ones
// are comma-separated objects, or an empty string for none.
std::string Group(const std::string& groupId, const std::string& defaultPlayList, const std::string& localized) {
    return R"({"$type": ")" + kNs + R"(PlayList.SoundGroup", "_groupId": ")" + groupId +
           R"(", "_defaultPlayList": )" + defaultPlayList + R"(, "_localizedPlayLists": [)" + localized + "]}";
}
// The entries are comma-separated JSON objects, placed in the array as they are.
std::string PlayList(const std::string& code, const std::string& entries) {
    return R"({"_localization": ")" + code + R"(", "_soundMap": [)" + entries + "]}";
}

// A library of two sets: "clinic" with the groups "animals" (English by default; two German
// playlists, an English one that the default shadows) and "tools", and "extra" with a second
// "animals" group that comes later in the flattened list.
class SoundLibraryTest : public Gameplay::Testing::SceneFixture {
protected:
    SoundLibraryTest() {
        // Registration comes first because the content below names these types.
        RegisterAudioModuleTypes(Engine::TypeRegistry::Instance());
        // A three-level tree, which gives the paths Master/SFX and Master/SFX/Voice that the track
        // test expects.
        _content.Write("audio/Main.mixer.json",
                       R"({"name": "Master", "children": [{"name": "SFX", "children": [{"name": "Voice"}]}]})");
        // "Dog" appears twice in the default playlist and in two "de" playlists, so the clip key
        // tells which copy was found. "Cat" exists only in the default, which lets a test show
        // that a localized playlist does not borrow from it.
        _content.Write("audio/Animals.asset.json",
                       Group("animals",
                             PlayList("en", Entry("dog-en", "Dog") + "," + Entry("dog-en-again", "Dog") + "," +
                                                Entry("cat-en", "Cat")),
                             PlayList("de", Entry("dog-de", "Dog")) + "," + PlayList("de", Entry("dog-de-again", "Dog")) +
                                 "," + PlayList("en", Entry("dog-en-shadowed", "Dog"))));
        // The default playlist has an empty code and there are no localized ones, so any code ends
        // at this playlist.
        _content.Write("audio/Tools.asset.json", Group("tools", PlayList("", Entry("brush", "Brush")), ""));
        // Shares the id "animals" with the first group; its key "dog-later" would appear in a
        // look-up only if the later group won.
        _content.Write("audio/AnimalsAgain.asset.json", Group("animals", PlayList("en", Entry("dog-later", "Dog")), ""));
        _content.Write("audio/Clinic.asset.json", R"({"$type": ")" + kNs + R"(PlayList.GroupSet", "_setName": "clinic",
            "_groups": ["audio/Animals.asset.json", "audio/Tools.asset.json"]})");
        _content.Write("audio/Extra.asset.json", R"({"$type": ")" + kNs + R"(PlayList.GroupSet", "_setName": "extra",
            "_groups": ["audio/AnimalsAgain.asset.json"]})");
        // Left out of the main library; the null after a valid group makes this set incomplete for
        // the UpdateGroups test.
        _content.Write("audio/Broken.asset.json", R"({"$type": ")" + kNs + R"(PlayList.GroupSet", "_setName": "broken",
            "_groups": ["audio/Tools.asset.json", null]})");
        // The flattened list is written out here, so look-ups work without a call to UpdateGroups.
        _content.Write("audio/Library.asset.json", R"({"$type": ")" + kNs + R"(SoundLibrary",
            "_audioMixer": "audio/Main.mixer.json",
            "_groupSets": ["audio/Clinic.asset.json", "audio/Extra.asset.json"],
            "_groups": ["audio/Animals.asset.json", "audio/Tools.asset.json", "audio/AnimalsAgain.asset.json"]})");
        // Loaded after the files are written, because the scene refers to the library by path.
        Load(R"({"objects": [{"id": "sounds", "name": "Sounds", "components": [
            {"type": ")" + kNs + R"(Providers.SoundDataProvider", "_library": "audio/Library.asset.json"}]}]})");
        _provider = Engine::GameObject::Find("Sounds")->GetComponent<Providers::SoundDataProvider>();
    }

    SoundLibrary& Library() { return *Engine::Assets::Current().Load<SoundLibrary>("audio/Library.asset.json"); }
    // Joins the group ids with spaces in list order, so one string comparison checks order, count
    // and duplicates. Every entry must be non-null.
    static std::string GroupIds(const SoundLibrary& library) {
        std::string ids;
        for (const auto& group : library.Groups()) ids += (ids.empty() ? "" : " ") + group->GetGroupId();
        return ids;
    }

    Providers::SoundDataProvider* _provider = nullptr;
    // As a member it is built before the constructor's body runs, so it is already in place while
    // the content loads.
    Engine::Testing::LogCapture _log;
};

// Each row runs one look-up through the provider. For "Dog" with "de", the default's code "en"
// differs, the first "de" playlist matches and its entry gives "dog-de". With "en" the default
// matches at once, so "dog-en-shadowed" is never returned.
TEST_F(SoundLibraryTest, KeysResolveToTheClipOfTheChosenPlaylist) {
    // expected: the addressable key of the clip; "" for no sound, "throws" for a missing group.
    struct Case {
        const char* name;
        const char* groupId;
        const char* soundId;
        // No value selects the overload without a country code; an empty string still goes through
        // the playlist search.
        std::optional<std::string> code;
        const char* expected;
    } cases[] = {
        {"default playlist without a code", "animals", "Dog", std::nullopt, "dog-en"},
        {"a code no playlist carries takes the default", "animals", "Dog", "fr", "dog-en"},
        {"an empty code takes the default", "animals", "Dog", "", "dog-en"},
        {"the default's own code wins over a localized playlist", "animals", "Dog", "en", "dog-en"},
        {"the first of two playlists with one code wins", "animals", "Dog", "de", "dog-de"},
        {"a sound the localized playlist lacks", "animals", "Cat", "de", ""},
        {"sound ids are case-sensitive", "animals", "cat", std::nullopt, ""},
        {"the second group of the flattened list", "tools", "Brush", "fr", "brush"},
        {"group ids are case-sensitive", "Animals", "Dog", std::nullopt, "throws"},
        {"a missing group", "birds", "Dog", "de", "throws"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sounds::SerializedSoundIdentifier id(c.groupId, c.soundId);
        // Wrapped in a lambda so that the same call can run inside EXPECT_THROW or give a value.
        auto lookUp = [&] { return c.code ? _provider->Get(id, *c.code) : _provider->Get(id); };
        if (std::string(c.expected) == "throws") {
            EXPECT_THROW(lookUp(), std::out_of_range);
            continue;
        }
        const Interfaces::ISoundData* data = lookUp();
        // A null result is compared as an empty string, which is how the table writes a missing
        // sound.
        EXPECT_EQ(data != nullptr ? data->GetAssetReference().key : "", c.expected);
    }
}

// Tracks are written without the root name "Master", and a nested group is reached with a slash. A
// track that matches nothing throws.
TEST_F(SoundLibraryTest, TracksResolveToTheFirstMatchingMixerGroup) {
    EXPECT_EQ(_provider->GetAudioMixerGroup("SFX").path(), "Master/SFX");
    EXPECT_EQ(_provider->GetAudioMixerGroup("SFX/Voice").path(), "Master/SFX/Voice");
    EXPECT_THROW(_provider->GetAudioMixerGroup("Music"), std::out_of_range);
}

// Covers one complete library and two incomplete ones, and checks both the resulting list and the
// number of warnings.
TEST_F(SoundLibraryTest, UpdateGroupsFlattensTheSetsOrKeepsTheListWhenOneIsIncomplete) {
    SoundLibrary& library = Library();
    library.UpdateGroups();
    // The clinic set adds "animals" and "tools", then the extra set adds its own "animals"; equal
    // ids are kept, not merged.
    EXPECT_EQ(GroupIds(library), "animals tools animals");
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "Group or Group set is null"), 0);

    // The valid extra set comes first, so its group is already collected when the broken set is
    // met. The list must still read "tools", which shows that partial results are dropped.
    _content.Write("audio/WithMissing.asset.json", R"({"$type": ")" + kNs + R"(SoundLibrary",
        "_groupSets": ["audio/Extra.asset.json", "audio/Broken.asset.json"], "_groups": ["audio/Tools.asset.json"]})");
    // Here the set itself is null, not a group inside it, and it comes before a valid one.
    _content.Write("audio/WithNull.asset.json", R"({"$type": ")" + kNs + R"(SoundLibrary",
        "_groupSets": [null, "audio/Extra.asset.json"], "_groups": ["audio/Tools.asset.json"]})");
    for (const char* path : {"audio/WithMissing.asset.json", "audio/WithNull.asset.json"}) {
        SCOPED_TRACE(path);
        SoundLibrary& incomplete = *Engine::Assets::Current().Load<SoundLibrary>(path);
        incomplete.UpdateGroups();
        EXPECT_EQ(GroupIds(incomplete), "tools");
    }
    // One warning for each incomplete library, as the rebuild stops at the first incomplete set.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "Group or Group set is null. Library not updated, fix it."), 2);
}

// Copies a playlist under a new code: the entries keep their sound ids and clips, while the copy
// reports the new code.
TEST_F(SoundLibraryTest, ACopiedPlaylistKeepsTheSoundIdsUnderItsOwnCode) {
    const PlayList::SoundGroup& animals = *Library().GetSoundGroup("animals");
    const PlayList::SoundPlayList copy(animals.GetDefaultPlayList(), "it");
    EXPECT_EQ(copy.Localization(), "it");
    // All three entries are copied, including the second "Dog".
    ASSERT_EQ(copy.GetSoundMap().size(), 3u);
    EXPECT_EQ(copy.GetSound("Cat")->GetAssetReference().key, "cat-en");
    // Copying a playlist without entries is refused with an exception.
    EXPECT_THROW(PlayList::SoundPlayList(PlayList::SoundPlayList(), "it"), std::invalid_argument);
}

// Loads the key holders from a scene and reads them back, covering a key that refers to a
// component, keys written inline and a holder with no keys.
TEST_F(SoundLibraryTest, IdentifierHoldersLoadFromContent) {
    // The first key in SoundItems points to the SoundIdentifier component on the same object; the
    // second is an inline record. The last component has no key list, so its list stays empty.
    Load(R"({"objects": [{"id": "holders", "name": "Holders", "components": [
        {"type": ")" + kNs + R"(Sounds.SoundIdentifier", "_groupId": "animals", "_soundId": "Cat"},
        {"type": ")" + kNs + R"(Sounds.RandomSoundItem", "_soundIdentifiers": [
            {"$type": ")" + kNs + R"(Sounds.SoundData", "_soundAssetReference": "dog-en", "_groupId": "animals", "_soundId": "Dog"}]},
        {"type": ")" + kNs + R"(Sounds.SoundItems", "_soundIdentifier": [
            "#holders/)" + kNs + R"(Sounds.SoundIdentifier",
            {"$type": ")" + kNs + R"(Sounds.SerializedSoundIdentifier", "_groupId": "tools", "_soundId": "Brush"}]},
        {"type": ")" + kNs + R"(Sounds.RandomSoundItem", "id": "empty"}]}]})");
    Engine::GameObject& holders = *Engine::GameObject::Find("Holders");
    const auto items = holders.GetComponent<Sounds::SoundItems>()->GetIdentifiers();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetSoundId(), "Cat");
    // The first key refers to a scene component, so the reference holds no inline record.
    EXPECT_FALSE(items[0].HoldsRecord());
    EXPECT_EQ(items[1]->GetGroupId(), "tools");

    const auto randoms = holders.GetComponents<Sounds::RandomSoundItem>();
    ASSERT_EQ(randoms.size(), 2u);
    // With a single key in the list each draw must give "Dog", so the random source cannot make
    // this check flicker.
    for (int pick = 0; pick < 5; ++pick) EXPECT_EQ(randoms[0]->GetIdentifier()->GetSoundId(), "Dog");
    // The component without keys loads normally and throws only when asked for one.
    EXPECT_THROW(randoms[1]->GetIdentifier(), std::out_of_range);
}

}  // namespace
}  // namespace CoreFramework::AudioModule
