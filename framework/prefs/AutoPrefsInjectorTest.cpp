/*
 * Exercises the preference store against real files in a temporary folder: restarts, damaged
 * files, low disk space, failed writes and a writer process killed at random moments. A restart is
 * simulated by opening a second store over the same folder, so whatever it returns has come from
 * the disk. Log lines are captured, because a reset or a held-back write shows itself to the
 * caller only there.
 */
#include "framework/prefs/AutoPrefsInjector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/testing/KillAndReload.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace Quen::SimpleIoC::AutoPrefs {
namespace {

// Shared by the fixture and the killed writer, which have to use equal settings for one to read
// the other's file.
AutoPrefsInjector::Settings TestSettings(std::string passPhrase = "Th1s1sPhr4se!") {
    return {std::move(passPhrase), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
}

class AutoPrefsInjectorTest : public ::testing::Test {
protected:
    // The write fault is set through a static function and not on a store, so it is cleared here
    // to keep it from reaching later tests, even when a test stops early.
    void TearDown() override { Engine::FileSystem::SetWriteFaultForTesting({}); }

    // A store over the test's folder, as after a start of the game.
    std::unique_ptr<AutoPrefsInjector> Start(std::string passPhrase = "Th1s1sPhr4se!") {
        // The lambda reads _freeMegabytes at each save, so a test can change the free space under
        // a store that is already open.
        return std::make_unique<AutoPrefsInjector>(_folder.path(), TestSettings(std::move(passPhrase)),
                                                   [this] { return _freeMegabytes; });
    }
    std::filesystem::path File() const { return _folder / AutoPrefsInjector::SavesDataFile; }
    void WriteFile(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(File(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Engine::Testing::TempFolder _folder;
    Engine::Testing::LogCapture _log;
    // Far above the reserve of 30720 KB, so writes go through unless a test lowers it.
    std::optional<std::int64_t> _freeMegabytes = 1000;
};

TEST_F(AutoPrefsInjectorTest, ValuesSurviveARestart) {
    auto store = Start();
    EXPECT_EQ(store->GetSavedData("level"), nullptr);
    // Opening a store writes nothing; the file first appears with the first save.
    EXPECT_FALSE(std::filesystem::exists(File()));
    store->SavePrefData("level", 5);
    EXPECT_TRUE(std::filesystem::exists(File()));
    store->SavePrefData("music", true);
    store->SavePrefData("volume", 0.25f);
    store->SavePrefData("name", std::string("Rex"));
    store->SavePrefData("music", std::string("on"));  // replaces the value and its kind

    auto restarted = Start();
    EXPECT_EQ(*restarted->GetSavedData("level"), PrefValue(5));
    EXPECT_EQ(*restarted->GetSavedData("volume"), PrefValue(0.25f));
    EXPECT_EQ(*restarted->GetSavedData("name"), PrefValue(std::string("Rex")));
    EXPECT_EQ(*restarted->GetSavedData("music"), PrefValue(std::string("on")));
    EXPECT_EQ(restarted->GetSavedData("Level"), nullptr) << "keys compare exactly";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(AutoPrefsInjectorTest, AFileThatCannotBeReadGivesAnEmptyStore) {
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 generator(5);
    std::vector<std::uint8_t> random(400);
    for (auto& byte : random) byte = static_cast<std::uint8_t>(generator());
    struct Case {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"random bytes", [&] { WriteFile(random); }},
        {"another pass phrase", [&] { Start("Other phrase!")->SavePrefData("level", 5); }},
        {"an empty file", [&] { WriteFile({}); }},
        {"a truncated file",
         [&] {
             // Starts from a file the store wrote itself, so what remains has a genuine beginning
             // and only the end is lost.
             Start()->SavePrefData("level", 5);
             auto bytes = Engine::FileSystem::ReadBytes(File()).value();
             bytes.resize(bytes.size() - 16);
             WriteFile(bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the stores opened inside the write functions would first load the file
        // left by the previous case.
        std::filesystem::remove(File());
        c.write();
        // Drops anything logged while the file was prepared, so the count of exactly one error
        // belongs to the opening below.
        _log.Clear();
        auto store = Start();
        EXPECT_EQ(store->GetSavedData("level"), nullptr);
        EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "[AutoPrefs] Reseted SavedPrefsData.dat"), 1)
            << _log.Dump();
        EXPECT_TRUE(std::filesystem::exists(File())) << "the damaged file stays until the next write";
        // A value other than the 5 used while preparing the files proves that the reopened store
        // reads this save.
        store->SavePrefData("level", 7);
        EXPECT_EQ(*Start()->GetSavedData("level"), PrefValue(7));
    }
}

TEST_F(AutoPrefsInjectorTest, AWriteNeedsTheReserveFree) {
    auto store = Start();
    // The file takes a little over 1 KB: 30 MB free is 1 KB short of the reserve plus the file.
    _freeMegabytes = 31;
    store->SavePrefData("level", 1);
    _freeMegabytes = 30;
    store->SavePrefData("level", 2);  // not a failure
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning,
                         "[AutoPrefsInjector] Not enough space on the device. Free size: 30720"),
              1);
    EXPECT_EQ(*store->GetSavedData("level"), PrefValue(2)) << "memory keeps the change";
    EXPECT_EQ(*Start()->GetSavedData("level"), PrefValue(1));
    // The next save changes another key, yet it also brings level 2 to the disk, because the store
    // is written whole.
    _freeMegabytes = std::nullopt;  // unknown: not held back
    store->SavePrefData("music", true);
    EXPECT_EQ(*Start()->GetSavedData("level"), PrefValue(2));
}

TEST_F(AutoPrefsInjectorTest, AnInterruptedWriteLeavesThePreviousFileReadable) {
    auto store = Start();
    store->SavePrefData("level", 5);
    // Makes each write fail until the hook is cleared, standing in for an interruption.
    Engine::FileSystem::SetWriteFaultForTesting([](const std::filesystem::path&) { return false; });
    EXPECT_THROW(store->SavePrefData("level", 6), std::runtime_error) << "the caller hears of it";
    EXPECT_EQ(*store->GetSavedData("level"), PrefValue(6)) << "memory keeps the change";
    Engine::FileSystem::SetWriteFaultForTesting({});
    // Removes the failure logged by the write above, so the final check speaks only of the
    // reopening.
    _log.Clear();
    EXPECT_EQ(*Start()->GetSavedData("level"), PrefValue(5));
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

// The body of the writer process, started by the test below through the string
// "AutoPrefsInjectorKill.Writer"; renaming the suite or the test means changing that string as
// well.
TEST(AutoPrefsInjectorKill, Writer) {
    std::optional<AutoPrefsInjector> store;
    Engine::Testing::KillAndReload::RunWriter([&](const Engine::Testing::KillAndReload::Child& child, int n) {
        // Created on the first call because the folder is known only from the child. The null
        // query means that free space is not checked.
        if (!store) store.emplace(child.folder, TestSettings(), nullptr);
        store->SavePrefData("value", Engine::Testing::KillAndReload::Value(child.trial, n));
    });
}

TEST_F(AutoPrefsInjectorTest, SavesKilledAtRandomPointsLeaveAWholeFileAndNoTemporaryOnes) {
    const auto summary = Engine::Testing::KillAndReload::Run("AutoPrefsInjectorKill.Writer", _folder.path(), [&](int trial, int completed) {
        // Opened anew after each kill, with the same settings as the writer, so it sees just what
        // survived on disk.
        const auto reopened = Start();
        const PrefValue* saved = reopened->GetSavedData("value");
        // A fatal assertion here leaves only this lambda, not the whole test.
        ASSERT_NE(saved, nullptr) << "trial " << trial << ": " << _log.Dump();
        ASSERT_TRUE(std::holds_alternative<std::string>(*saved));
        const auto value = Engine::Testing::KillAndReload::Parse(std::get<std::string>(*saved));
        ASSERT_TRUE(value.has_value()) << "trial " << trial << ": the value is not whole";
        EXPECT_EQ(value->first, trial);
        // At least, not equal: the kill may come after a newer value has replaced the file but
        // before that save was counted as completed.
        EXPECT_GE(value->second, completed);
    });
    std::cout << summary.trials << " kills, " << summary.interruptedWrites << " of them during a write\n";
    // A reset would have been logged as an error, so no failures means that the file could be read
    // after each kill.
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Quen::SimpleIoC::AutoPrefs
