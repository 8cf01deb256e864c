/*
 * Downloads files one at a time through coroutines that share the downloader's State. Each load
 * probes the connection, skips a file that exists, fetches the address and writes the bytes in one
 * atomic step. The coroutines hold their own reference to State, so they can still finish after
 * the downloader is gone; its destructor cancels them through the shared token.
 */
#include "utils/downloading/TextureDownloader.h"

#include <filesystem>
#include <system_error>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestException.h"

namespace Utils::Downloading {

struct TextureDownloader::State {
    explicit State(std::string checkUrl) : internetChecker(std::move(checkUrl)) {}

    InternetConnection::InternetChecker internetChecker;
    Engine::Async::CancellationTokenSource cancellation;
};

namespace {

void SendError(const std::string& message) {
    Engine::Log::Error(message);
}

// A failed write is logged by the file system.
void SaveTexture(const std::vector<std::uint8_t>& data, const std::string& path) {
    Engine::FileSystem::WriteAtomically(path, data);
}

// The parameters are taken by value, so they live in the coroutine's frame across each suspension.
Engine::Async::Task<> Load(std::shared_ptr<TextureDownloader::State> state, std::string urlToDownload,
                           std::string pathToSave) {
    if (!co_await state->internetChecker.CheckConnectionAsync()) {
        Engine::Log::Info("error network");
        co_return;
    }
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as absent and
    // is downloaded.
    if (std::filesystem::exists(pathToSave, error)) co_return;
    const std::unique_ptr<Engine::Net::WebRequest> request = Engine::Net::WebRequest::Get(urlToDownload);
    try {
        co_await request->SendAsync(state->cancellation.token());
    } catch (const Engine::Net::WebRequestException& failure) {
        SendError("url - " + urlToDownload + "\n error: " + failure.error());
        co_return;
    }
    SaveTexture(request->data(), pathToSave);
}

Engine::Async::Task<> LoadPack(std::shared_ptr<TextureDownloader::State> state,
                               std::vector<std::pair<std::string, std::string>> imageProps) {
    // A failure that Load logs lets the loop go on to the next pair, while an exception leaving
    // Load, as on cancellation, ends the pack.
    for (const auto& [path, address] : imageProps) co_await Load(state, address, path);
}

}  // namespace

TextureDownloader::TextureDownloader(std::string checkUrl)
    : _state(std::make_shared<State>(std::move(checkUrl))) {}

TextureDownloader::~TextureDownloader() {
    _state->cancellation.Cancel();
    _state->internetChecker.Dispose();
}

Engine::Async::Task<> TextureDownloader::StartLoadPack(
    std::vector<std::pair<std::string, std::string>> imageProps) {
    return LoadPack(_state, std::move(imageProps));
}

Engine::Async::Task<> TextureDownloader::LoadTexture(std::string urlToDownload, std::string pathToSave) {
    return Load(_state, std::move(urlToDownload), std::move(pathToSave));
}

}  // namespace Utils::Downloading
