/*
 * Tests drive FileStorage through the typed calls of IStorage and compare the results with the raw
 * text of the files it leaves. File work runs on worker threads while its results come back on the
 * main thread, so Await alternates between draining the workers and stepping the test world until
 * the task completes. Log lines are counted as well, because a failed save or load does not throw
 * but logs and carries on. The last two tests work as a pair: one writes in a loop, the other
 * kills it and checks what survives.
 */
#include "utils/storage/FileStorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/FileSystem.h"
#include "engine/testing/KillAndReload.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NestedJson.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "utils/storage/Detail/StorageRecords.h"

namespace Settings {
// Not registered with JsonTypes, so its key is its full name, "Settings.Audio". Moving or renaming
// it changes the file names expected below.
struct Audio {
    static void DescribeJson(Engine::Text::JsonRecord<Audio>& r) { r.Member("Volume", &Audio::Volume); }
    bool operator==(const Audio&) const = default;
    int Volume = 0;
};
}  // namespace Settings

namespace Utils::Storage {
namespace {

namespace fs = std::filesystem;
using Engine::LogLevel;
using Engine::Async::Task;
using namespace Testing;
using Engine::Testing::KillAndReload;

// Lets the workers finish and the main thread take their results, until `task` completes.
template <class T>
T AwaitIn(Engine::Testing::TestWorld& world, const Task<T>& task) {
    // A queued operation can need several rounds, since a worker's result is taken up in Step and
    // may start more work. The limit of 100 turns a task that never completes into a failure
    // instead of an endless loop.
    for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
        world.world().Service<Engine::Async::WorkerPool>().WaitIdle();
        world.Step();
    }
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
}

class FileStorageTest : public ::testing::Test {
protected:
    // Dog must be registered before an Owner holding one is saved or loaded through its Animal
    // pointer.
    void SetUp() override { RegisterStorageRecords(); }
    // Runs even when an ASSERT leaves a test early, so a write fault cannot leak into the next
    // test.
    void TearDown() override { Engine::FileSystem::SetWriteFaultForTesting(nullptr); }

    template <class T>
    T Await(const Task<T>& task) {
        return AwaitIn(_world, task);
    }
    std::string FileText(const std::string& name) {
        // The marker keeps a missing file distinct from an empty one.
        return Engine::FileSystem::ReadText(_folder / name).value_or("<none>");
    }
    // Bypasses the store, so name is the whole file name including the "save_" prefix.
    void WriteFile(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Engine::FileSystem::WriteAtomically(_folder / name, text));
    }

    // The order matters: members are destroyed in reverse, so the store goes before the world it
    // must not outlive, and the folder and log capture outlast both.
    Engine::Testing::LogCapture _log;
    Engine::Testing::TempFolder _folder;
    Engine::Testing::TestWorld _world;
    FileStorage _storage{StorageConfig{_folder.path(), "save_"}};
};

TEST_F(FileStorageTest, SaveThenLoadARecord) {
    Owner owner;
    owner.Level = 4;
    auto dog = std::make_shared<Dog>();
    dog->Name = "Rex";
    owner.Pet = dog;
    Await(_storage.SaveAsync("Settings", owner));
    EXPECT_EQ(FileText("save_Settings"), R"({"Level":4,"Pet":{"$type":"Tests.Dog","Name":"Rex","Tricks":0}})")
        << "compact JSON, no byte-order mark, no extension";

    const Owner loaded = Await(_storage.LoadAsync<Owner>("Settings"));
    EXPECT_EQ(loaded.Level, 4);
    // The cast succeeds only if "$type" brought back a Dog; a plain Animal would have lost Tricks.
    ASSERT_NE(dynamic_cast<const Dog*>(loaded.Pet.get()), nullptr);
    EXPECT_EQ(loaded.Pet->Name, "Rex");
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(FileStorageTest, KeylessFormsUseTheTypesFullName) {
    Await(_storage.SaveAsync(Settings::Audio{7}));
    EXPECT_EQ(FileText("save_Settings.Audio"), R"({"Volume":7})");
    EXPECT_TRUE(Await(_storage.IsExistsAsync<Settings::Audio>()));
    EXPECT_EQ(Await(_storage.LoadAsync<Settings::Audio>()), Settings::Audio{7});
}

TEST_F(FileStorageTest, AKeylessTemplateTypeIsSavedAndLoadedAcrossARestart) {
    Await(_storage.SaveAsync(std::vector<int>{3, 1, 2}));
    Await(_storage.SaveAsync(std::map<std::string, Settings::Audio>{{"music", {4}}}));
    EXPECT_EQ(FileText("save_List-Int32"), "[3,1,2]");
    EXPECT_EQ(FileText("save_Dictionary-String-Settings.Audio"), R"({"music":{"Volume":4}})");

    // A second store on the same folder stands in for a restart. It has its own queue, so the
    // saves above must be awaited first; nothing orders them against its loads.
    FileStorage restarted{StorageConfig{_folder.path(), "save_"}};
    EXPECT_EQ(Await(restarted.LoadAsync<std::vector<int>>()), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ((Await(restarted.LoadAsync<std::map<std::string, Settings::Audio>>())),
              (std::map<std::string, Settings::Audio>{{"music", {4}}}));
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST(TypeKey, NamesTypesTheSameWayOnEveryCompiler) {
    RegisterStorageRecords();
    struct Case {
        // Names are built recursively: a 4-byte signed integer gives "Int" + 4 * 8 = "Int32", and
        // a vector of vectors of strings gives "List-" + "List-" + "String". Keys name files on
        // disk, so a changed result would orphan saved data.
        std::string key, expected;
    } cases[] = {
        {Detail::TypeKey<bool>::Get(), "Boolean"},
        {Detail::TypeKey<std::int32_t>::Get(), "Int32"},
        {Detail::TypeKey<std::uint64_t>::Get(), "UInt64"},
        {Detail::TypeKey<std::uint8_t>::Get(), "Byte"},
        {Detail::TypeKey<double>::Get(), "Double"},
        {Detail::TypeKey<std::string>::Get(), "String"},
        {Detail::TypeKey<std::optional<float>>::Get(), "Nullable-Single"},
        {Detail::TypeKey<std::vector<std::vector<std::string>>>::Get(), "List-List-String"},
        {Detail::TypeKey<std::map<int, bool>>::Get(), "Dictionary-Int32-Boolean"},
        {Detail::TypeKey<Settings::Audio>::Get(), "Settings.Audio"},
        {Detail::TypeKey<std::shared_ptr<Dog>>::Get(), "Tests.Dog"},  // the name it is registered under
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST_F(FileStorageTest, UnawaitedSavesEndWithTheLastValue) {
    Engine::Async::CancellationTokenSource canceled;
    canceled.Cancel();
    Task<> first = _storage.SaveAsync("n", 1, canceled.token());
    Task<> second = _storage.SaveAsync("n", 2);
    // Queued between the second and third save, so it must give 2 although the third is already
    // waiting when the load is awaited.
    Task<int> load = _storage.LoadAsync<int>("n");
    Task<> third = _storage.SaveAsync("n", 3);
    EXPECT_EQ(Await(load), 2) << "a load reads what the saves before it wrote";
    Await(third);
    EXPECT_EQ(FileText("save_n"), "3");
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "a cancelled token does not stop a save";
}

TEST_F(FileStorageTest, MissingEmptyAndDamagedFilesGiveTheDefaultAndOneLine) {
    WriteFile("save_empty", "");
    WriteFile("save_text", "abc");
    WriteFile("save_shape", R"({"Volume":"loud"})");
    struct Case {
        const char* key;
        const char* logged;
    } cases[] = {{"missing", "No file"}, {"empty", "empty"}, {"text", "text"}, {"shape", "Volume"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        _log.Clear();
        // Each case is loaded as int and as Audio, and each load logs one failure, hence the
        // expected count of 2.
        EXPECT_EQ(Await(_storage.LoadAsync<int>(c.key)), 0);
        EXPECT_EQ(Await(_storage.LoadAsync<Settings::Audio>(c.key)), Settings::Audio{});
        EXPECT_EQ(_log.failureCount(), 2) << _log.Dump();
    }
    _log.Clear();
    EXPECT_EQ(Await(_storage.LoadAsync<std::optional<Settings::Audio>>("empty")), std::nullopt);
    EXPECT_EQ(_log.failureCount(), 0) << "an empty file of a nullable type is empty, not an error";
}

TEST_F(FileStorageTest, AFileNestedBeyondTheLimitGivesTheDefaultAndSaysWhy) {
    for (const std::size_t depth : Engine::Testing::kDepthsToTry) {
        SCOPED_TRACE(depth);
        // The enclosing object is one level itself, hence depth - 1 arrays. Volume is then an
        // array instead of a number, so the load fails at every depth; only the logged reason
        // depends on the limit.
        WriteFile("save_deep", R"({"Volume": )" + Engine::Testing::NestedArrays(depth - 1) + "}");
        _log.Clear();
        EXPECT_EQ(Await(_storage.LoadAsync<Settings::Audio>("deep")), Settings::Audio{});
        EXPECT_EQ(_log.failureCount(), 1) << _log.Dump();
        EXPECT_EQ(_log.Contains(Engine::Testing::kTooDeep), Engine::Testing::IsBeyondDepthLimit(depth)) << _log.Dump();
    }
}

TEST_F(FileStorageTest, SavingNullDeletesTheFile) {
    Await(_storage.SaveAsync("pet", std::make_shared<Dog>()));
    ASSERT_TRUE(Await(_storage.IsExistsAsync("pet")));
    // A null pointer writes as JSON null, which ToJsonText turns into nullopt and SaveData into a
    // file removal.
    Await(_storage.SaveAsync("pet", std::shared_ptr<Dog>()));
    EXPECT_FALSE(fs::exists(_folder / "save_pet"));
    // IsExistsAsync looks at the disk at once instead of queueing, so it only sees saves that were
    // awaited before it.
    EXPECT_FALSE(Await(_storage.IsExistsAsync("pet")));
    Await(_storage.SaveAsync("never", std::optional<int>()));
    EXPECT_EQ(_log.failureCount(), 0) << "deleting an absent file is quiet: " << _log.Dump();
}

TEST_F(FileStorageTest, AnInterruptedWriteKeepsThePreviousValue) {
    Await(_storage.SaveAsync("n", 1));
    Engine::FileSystem::SetWriteFaultForTesting([](const fs::path&) { return false; });
    Task<> failed = _storage.SaveAsync("n", 2);
    // The write happens on a worker, so it must finish before the hook is cleared below.
    Await(failed);
    EXPECT_TRUE(failed.IsCompletedSuccessfully()) << "a failed save looks like a successful one";
    // The one line comes from WriteAtomically; SaveData ignores its false result, which is why the
    // task still succeeds.
    EXPECT_EQ(_log.failureCount(), 1) << _log.Dump();
    Engine::FileSystem::SetWriteFaultForTesting(nullptr);
    EXPECT_EQ(Await(_storage.LoadAsync<int>("n")), 1);
}

TEST_F(FileStorageTest, RefusedKeysAndMissingFoldersChangeNothing) {
    for (const char* key : {"../escape", "a/b", "", "..", "with space"}) {
        SCOPED_TRACE(key);
        _log.Clear();
        Await(_storage.SaveAsync(key, 1));
        EXPECT_EQ(Await(_storage.LoadAsync<int>(key)), 0);
        EXPECT_FALSE(Await(_storage.IsExistsAsync(key)));
        // The save and the load each log a refusal; IsExistsAsync answers false without logging.
        EXPECT_EQ(_log.Count(LogLevel::Error, "Refused key"), 2) << _log.Dump();
    }
    EXPECT_TRUE(fs::is_empty(_folder.path()));
    EXPECT_FALSE(fs::exists(_folder.path().parent_path() / "escape"));

    _log.Clear();
    FileStorage nested(StorageConfig{_folder.path(), "sub/"});
    // The file would be "sub/Ok-1.2+x_y". SaveData finds no "sub" folder and throws, and
    // LogFailure turns that into the Exception line.
    Await(nested.SaveAsync("Ok-1.2+x_y", 1));
    EXPECT_EQ(_log.Count(LogLevel::Exception, "Missing folder"), 1) << _log.Dump();
    EXPECT_TRUE(fs::is_empty(_folder.path())) << "no file or folder is created";
    fs::create_directory(_folder / "sub");
    // The folder is checked on every save, so the same store works once it exists.
    Await(nested.SaveAsync("Ok-1.2+x_y", 1));
    EXPECT_EQ(FileText("sub/Ok-1.2+x_y"), "1");
}

TEST_F(FileStorageTest, AValueThatCannotBeWrittenLeavesTheFile) {
    Await(_storage.SaveAsync("owner", Owner{}));
    Owner broken;
    broken.Pet = std::make_shared<Cat>();
    Await(_storage.SaveAsync("owner", broken));
    EXPECT_EQ(_log.Count(LogLevel::Exception), 1) << _log.Dump();
    // The earlier file stays because the failed conversion yields no text to write. A null member
    // is written as null; only a null root deletes the file.
    EXPECT_EQ(FileText("save_owner"), R"({"Level":0,"Pet":null})");
}

TEST(FileStorageKill, Writer) {
    // Declared before the store so that it is destroyed after it.
    Engine::Testing::TestWorld world;
    std::optional<FileStorage> storage;
    KillAndReload::RunWriter([&](const KillAndReload::Child& child, int n) {
        if (!storage) storage.emplace(StorageConfig{child.folder, "save_"});
        // Awaiting each save keeps one write in flight, so every number below n is already on disk
        // when n starts.
        AwaitIn(world, storage->SaveAsync("value", KillAndReload::Value(child.trial, n)));
    });
}

TEST_F(FileStorageTest, SavesKilledAtRandomPointsLeaveAWholeFileAndNoTemporaryOnes) {
    const auto summary = KillAndReload::Run("FileStorageKill.Writer", _folder.path(), [&](int trial, int completed) {
        // Opening the store queues the removal of leftover temporary files as its first unit, so
        // that runs before the load below.
        FileStorage reopened(StorageConfig{_folder.path(), "save_"});
        const auto value = KillAndReload::Parse(Await(reopened.LoadAsync<std::string>("value")));
        ASSERT_TRUE(value.has_value()) << "trial " << trial << ": the value is not whole";
        EXPECT_EQ(value->first, trial);
        // The kill can come after a write landed but before it was counted, so a higher number is
        // fine and a lower one means a finished save was lost.
        EXPECT_GE(value->second, completed);
    });
    std::cout << summary.trials << " kills, " << summary.interruptedWrites << " of them during a write\n";
}

}  // namespace
}  // namespace Utils::Storage
