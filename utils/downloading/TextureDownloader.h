#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "utils/net/InternetChecker.h"

namespace Utils::Downloading {

// Downloads image files to local paths, one after another, skipping those already present.
// Files are written whole or not at all (atomic replace), so a broken download never leaves a
// file that a later pack would take as complete. Failures are logged; a download in progress
// ends (cancelled) with the downloader. Main thread.
class TextureDownloader {
public:
    // `checkUrl` is the connectivity probe's address (a setting).
    explicit TextureDownloader(std::string checkUrl = InternetConnection::InternetChecker::DefaultUrl());
    ~TextureDownloader();
    TextureDownloader(const TextureDownloader&) = delete;
    TextureDownloader& operator=(const TextureDownloader&) = delete;

    // Each (local path, address) pair in order; an error of one file ends the pack with it.
    Engine::Async::Task<> StartLoadPack(std::vector<std::pair<std::string, std::string>> imageProps);
    // Offline: logs "error network" and ends. A file at `pathToSave` ends it at once. Otherwise
    // GETs the address and writes the bytes there; an error answer is logged and writes nothing.
    Engine::Async::Task<> LoadTexture(std::string urlToDownload, std::string pathToSave);

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Utils::Downloading
