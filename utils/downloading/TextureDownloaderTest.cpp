/*
 * Runs the downloader against a local HTTP server and checks the files on disk, the addresses
 * fetched and the log. Nothing advances by itself: a test has to step the world and wait for
 * network activity until its task completes. The server's journal tells a skipped file from one
 * that was fetched again.
 */
#include "utils/downloading/TextureDownloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/FileSystem.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Utils::Downloading {
namespace {

using namespace std::chrono_literals;
using Engine::Testing::ScriptedAnswer;

// A loopback server with three pictures and a connectivity probe; files go to a temporary folder.
class TextureDownloaderTest : public ::testing::Test {
protected:
    TextureDownloaderTest() : _server(Engine::Testing::LoopbackServer::StartHttp()) {
        _server->Answer("/probe", ScriptedAnswer{200, {}, "ok"});
        for (const char* name : {"a", "b", "c"}) {
            _server->Answer(std::string("/") + name + ".png",
                            ScriptedAnswer{200, {}, std::string("picture ") + name});
        }
        // The five-second delay leaves time to destroy the downloader while this answer is still
        // pending.
        _server->Answer("/slow.png", ScriptedAnswer{200, {}, "late", "text/plain", 5000ms});
        // Made last, because it needs the address of the running server for its probe.
        _downloader = std::make_unique<TextureDownloader>(_server->Url("/probe"));
    }

    // Steps the world until the task ends or 15 seconds pass, which is well above the longest
    // scripted delay. A timeout fails the test but returns only from this helper, so the caller's
    // next lines still run.
    template <class T>
    void RunUntilDone(const Engine::Async::Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            _world.Step();
            Engine::Net::WebRequestEngine::Current().WaitForActivity(20);
        }
        ASSERT_TRUE(task.IsCompleted()) << "the download did not end in time";
    }
    std::string File(const char* name) const { return (_files / name).string(); }
    // The paths asked for in order, without the connectivity probe that precedes each download.
    std::vector<std::string> Fetched() const {
        std::vector<std::string> paths;
        for (const auto& entry : _server->journal()) {
            if (entry.path != "/probe") paths.push_back(entry.path);
        }
        return paths;
    }

    // Members are destroyed in reverse order: the downloader goes before its server, and the world
    // goes last.
    Engine::Testing::TestWorld _world;
    Engine::Testing::TempFolder _files;
    std::unique_ptr<Engine::Testing::LoopbackServer> _server;
    std::unique_ptr<TextureDownloader> _downloader;
    Engine::Testing::LogCapture _log;
};

TEST_F(TextureDownloaderTest, APackDownloadsOnlyTheFilesNotPresentYet) {
    // Different content from the server's "picture b", so an overwritten file would show.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(File("b.png"), "kept"));
    const auto pack = _downloader->StartLoadPack({{File("a.png"), _server->Url("/a.png")},
                                                  {File("b.png"), _server->Url("/b.png")},
                                                  {File("c.png"), _server->Url("/c.png")}});
    RunUntilDone(pack);
    EXPECT_TRUE(pack.IsCompletedSuccessfully());
    EXPECT_EQ(Engine::FileSystem::ReadText(File("a.png")), "picture a");
    EXPECT_EQ(Engine::FileSystem::ReadText(File("b.png")), "kept");
    EXPECT_EQ(Engine::FileSystem::ReadText(File("c.png")), "picture c");
    // "/b.png" is missing from the journal: the existing file ended that load before a request was
    // made.
    EXPECT_EQ(Fetched(), (std::vector<std::string>{"/a.png", "/c.png"}));
}

TEST_F(TextureDownloaderTest, OfflineEveryFileLogsANetworkErrorAndNothingIsWritten) {
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    const auto pack = _downloader->StartLoadPack(
        {{File("a.png"), _server->Url("/a.png")}, {File("c.png"), _server->Url("/c.png")}});
    RunUntilDone(pack);
    // One line for each of the two files, since being offline ends a single load and not the pack.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Info, "error network"), 2);
    EXPECT_FALSE(std::filesystem::exists(File("a.png")));
    // Not even the probe reached the server.
    EXPECT_TRUE(_server->journal().empty());
}

TEST_F(TextureDownloaderTest, AnErrorAnswerLeavesNoFileSoALaterPackTriesAgain) {
    // No answer is scripted for this path yet, so the server replies with 404.
    const auto first = _downloader->LoadTexture(_server->Url("/late.png"), File("late.png"));
    RunUntilDone(first);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error,
                         "url - " + _server->Url("/late.png") + "\n error: HTTP/1.1 404 Not Found"),
              1);
    EXPECT_FALSE(std::filesystem::exists(File("late.png")));

    // The same address now succeeds. The second load reaches it only because the failed one left
    // no file behind.
    _server->Answer("/late.png", ScriptedAnswer{200, {}, "here now"});
    const auto second = _downloader->StartLoadPack({{File("late.png"), _server->Url("/late.png")}});
    RunUntilDone(second);
    EXPECT_EQ(Engine::FileSystem::ReadText(File("late.png")), "here now");
}

TEST_F(TextureDownloaderTest, ADownloadUnderWayEndsWithTheDownloader) {
    const auto slow = _downloader->LoadTexture(_server->Url("/slow.png"), File("slow.png"));
    // Waits until the server has seen the request, for at most 20 rounds, so that the cancellation
    // below hits a download under way and not the probe before it.
    for (int i = 0; i < 20 && Fetched().empty(); ++i) {
        _world.Step();
        Engine::Net::WebRequestEngine::Current().WaitForActivity(20);
    }
    ASSERT_EQ(Fetched(), std::vector<std::string>{"/slow.png"});
    _downloader.reset();
    RunUntilDone(slow);
    // The task ends as cancelled rather than as a logged failure, because Load does not catch the
    // cancellation.
    EXPECT_TRUE(slow.IsCanceled());
    EXPECT_FALSE(std::filesystem::exists(File("slow.png")));
}

TEST_F(TextureDownloaderTest, AWriteBrokenOffLeavesNoFileToBeTakenAsComplete) {
    // Makes the write fail after a download that itself succeeds.
    Engine::FileSystem::SetWriteFaultForTesting([](const std::filesystem::path&) { return false; });
    const auto broken = _downloader->LoadTexture(_server->Url("/a.png"), File("a.png"));
    RunUntilDone(broken);
    // Cleared before the second attempt, which has to be able to write.
    Engine::FileSystem::SetWriteFaultForTesting(nullptr);
    EXPECT_FALSE(std::filesystem::exists(File("a.png")));
    const auto again = _downloader->LoadTexture(_server->Url("/a.png"), File("a.png"));
    RunUntilDone(again);
    EXPECT_EQ(Engine::FileSystem::ReadText(File("a.png")), "picture a");
}

}  // namespace
}  // namespace Utils::Downloading
