/*
 * Runs the addressables and resources code against a small content folder written for each test.
 * An operation started in a test stays in progress until _world.Step() runs a frame, so the tests
 * check the state before and after that call. Failures are expected to log errors, which
 * LogCapture counts. The Await coroutine turns three outcomes of an awaited handle into strings
 * that can be compared.
 */
#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefab.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Addressables.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// A content folder of its own: a catalogue, a text, a prefab.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        RegisterPlatformTypes(TypeRegistry::Instance());
        // Written before a test starts an operation, since the addressables service reads the
        // catalogue once, when it is built. "Gone" is listed but its file is not written, which
        // gives the missing-file case.
        Write("build.json", R"({"firstScene": "Boot", "addressables": {
            "Note": "texts/note.txt", "Tool": "prefabs/Tool.prefab.json", "Gone": "prefabs/Gone.prefab.json"}})");
        Write("texts/note.txt", "hello");
        Write("prefabs/Tool.prefab.json", R"({"objects": [{"name": "Tool", "children": [{"name": "Tip"}]}]})");
        // Two files share the stem Intro, so a text load without an extension must not pick the
        // picture.
        Write("resources/texts/Intro.txt", "intro");
        Write("resources/texts/Intro.png", "not text");
        Write("resources/Tool.prefab.json", R"({"objects": [{"name": "ResourceTool"}]})");
        Assets::SetContentRoot(_content.path());
    }
    // Runs before _content is destroyed, so the assets stop pointing at the folder before its
    // owner goes away.
    ~ContentTest() override { Assets::SetContentRoot({}); }

    void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(FileSystem::WriteAtomically(_content / path, text)); }

    Testing::TempFolder _content;
    Testing::TestWorld _world;
};

using AddressablesTest = ContentTest;
using ResourcesTest = ContentTest;

TEST_F(AddressablesTest, LoadCompletesInALaterFrame) {
    auto handle = Addressables::LoadAssetAsync<TextAsset>("Note");
    int completions = 0;
    handle.Completed([&](const AsyncOperationHandle<TextAsset>& done) {
        ++completions;
        EXPECT_EQ(done.Result()->text(), "hello");
    });
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::InProgress);
    EXPECT_EQ(handle.Result(), nullptr);
    // The frame runs the operation and its callback, taking completions from 0 to 1; the callback
    // added afterwards runs at once and makes it 2.
    _world.Step();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(completions, 1);
    handle.Completed([&](const AsyncOperationHandle<TextAsset>&) { ++completions; });  // already done: at once
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Addressables::LoadAssetAsync<TextAsset>(AssetReference{"Note"}).IsDone(), false);

    Addressables::Release(handle);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Result(), nullptr);
}

TEST_F(AddressablesTest, FailuresCarryAMessage) {
    struct Case {
        const char* name;
        AsyncOperationHandle<TextAsset> handle;
        const char* message;
    } cases[] = {
        {"unknown key", Addressables::LoadAssetAsync<TextAsset>("Nope"), "Unknown key 'Nope'"},
        {"wrong type", Addressables::LoadAssetAsync<TextAsset>("Tool"), "not of the asked type"},
        {"missing file", Addressables::LoadAssetAsync<TextAsset>("Gone"), "Cannot load 'Gone'"},
    };
    // The operations were started above, but they fail and log during Step, so the capture sees
    // one error for each of the three.
    Testing::LogCapture log;
    _world.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(c.handle.Result(), nullptr);
        EXPECT_NE(c.handle.OperationException().find(c.message), std::string::npos) << c.handle.OperationException();
        // Failure and release are separate: a failed handle stays valid and its message can still
        // be read.
        EXPECT_TRUE(c.handle.IsValid());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(AddressablesTest, ReleasingAnInstantiationDestroysTheInstance) {
    GameObject* parent = GameObject::Create("Parent");
    // One copy goes under a parent and one becomes a root; both come from the same prefab yet must
    // be distinct objects.
    auto first = Addressables::InstantiateAsync("Tool", &parent->transform());
    auto second = Addressables::InstantiateAsync(AssetReference{"Tool"});
    _world.Step();
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    // A Ref turns false when its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> instance = first.Result();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->name(), "Tool");
    EXPECT_EQ(instance->transform().parent(), &parent->transform());
    EXPECT_NE(second.Result(), first.Result());

    Addressables::Release(first);
    EXPECT_FALSE(first.IsValid());
    _world.Step();
    EXPECT_FALSE(instance);

    Ref<GameObject> other = second.Result();
    // The parent was made by the test, not by an operation, so nothing is released for it.
    EXPECT_FALSE(Addressables::ReleaseInstance(parent));
    EXPECT_TRUE(Addressables::ReleaseInstance(other.Get()));
    EXPECT_FALSE(second.IsValid());
    _world.Step();
    EXPECT_FALSE(other);
}

TEST_F(AddressablesTest, ReleaseBeforeCompletionCancelsTheOperation) {
    auto handle = Addressables::InstantiateAsync("Tool");
    bool called = false;
    handle.Completed([&](const AsyncOperationHandle<GameObject>&) { called = true; });
    // The operation is still queued at this point; the next frame skips it, so there is neither a
    // callback nor an object.
    Addressables::Release(handle);
    _world.Step();
    EXPECT_FALSE(called);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(GameObject::Find("Tool"), nullptr);
}

TEST_F(AddressablesTest, InitializeReadsTheCatalogue) {
    auto handle = Addressables::InitializeAsync();
    _world.Step();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Addressables::PathOf("Note"), "texts/note.txt");
    EXPECT_EQ(Addressables::PathOf("Other"), std::nullopt);
}

// What the awaiting caller saw: "ok:<text>", "error:<message>" or "canceled".
Async::Task<std::string> Await(AsyncOperationHandle<TextAsset> handle, Async::CancellationToken token) {
    // Both parameters are taken by value: they live in the coroutine's frame, while references
    // could dangle once the caller's temporaries are gone.
    try {
        TextAsset* asset = co_await handle.ToTask(token);
        co_return "ok:" + std::string(asset->text());
    } catch (const AddressableException& error) {
        co_return "error:" + std::string(error.what());
    } catch (const Async::OperationCanceledException&) {
        co_return "canceled";
    }
}

TEST_F(AddressablesTest, AwaitingAHandle) {
    Async::CancellationTokenSource source;
    auto loaded = Await(Addressables::LoadAssetAsync<TextAsset>("Note"), {});
    auto failed = Await(Addressables::LoadAssetAsync<TextAsset>("Nope"), {});
    auto released = Addressables::LoadAssetAsync<TextAsset>("Note");
    auto releasedTask = Await(released, {});
    auto cancelled = Await(Addressables::LoadAssetAsync<TextAsset>("Note"), source.token());
    EXPECT_FALSE(loaded.IsCompleted());
    // No frame has run yet. Release and Cancel end their tasks right here, before Step, while the
    // other two wait for it.
    Addressables::Release(released);
    source.Cancel();
    EXPECT_EQ(releasedTask.GetResult(), "canceled");
    EXPECT_EQ(cancelled.GetResult(), "canceled");

    Testing::LogCapture log;
    _world.Step();
    EXPECT_EQ(loaded.GetResult(), "ok:hello");
    EXPECT_EQ(failed.GetResult(), "error:Unknown key 'Nope'");
    // Awaiting after the release is an error, unlike releasing during the wait, which was a
    // cancellation.
    EXPECT_EQ(Await(released, {}).GetResult(), "error:The handle is not valid");

    auto done = Addressables::LoadAssetAsync<TextAsset>("Note");
    _world.Step();
    EXPECT_EQ(Await(done, {}).GetResult(), "ok:hello");  // already complete: at once
}

TEST_F(ResourcesTest, LoadsByPathWithOrWithoutExtension) {
    const TextAsset* intro = Resources::Load<TextAsset>("texts/Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->text(), "intro");
    // Pointer equality: both spellings must give the same object, not two loads of one file.
    EXPECT_EQ(Resources::Load<TextAsset>("texts/Intro.txt"), intro);
    EXPECT_EQ(Resources::LoadText("texts/Intro"), "intro");
    EXPECT_EQ(Resources::LoadBytes("texts/Intro")->size(), 5u);
    const Prefab* prefab = Resources::Load<Prefab>("Tool");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->source(), "resources/Tool.prefab.json");

    Testing::LogCapture log;
    // Four failures, each logging one error: no such file, a path out of the resources folder, an
    // asset of another type, and a picture's extension asked for as text.
    EXPECT_EQ(Resources::Load<TextAsset>("texts/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../build.json"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Tool"), nullptr);
    EXPECT_FALSE(Resources::LoadText("texts/Intro.png"));
    EXPECT_EQ(log.Count(LogLevel::Error), 4) << log.Dump();
}

}  // namespace
}  // namespace Engine
