#include "utils/storage/FileStorage.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/FileSystem.h"
#include "utils/storage/Detail/FileNamePart.h"

namespace Utils::Storage {

namespace {

namespace fs = std::filesystem;

// Units of the queue: they run on worker threads and report failures by throwing, so that the
// awaiting side logs them on the main thread.
void SaveData(const fs::path& path, const std::optional<std::string>& json) {
    if (!json) {
        std::error_code error;
        fs::remove(path, error);  // a missing file is fine
        if (error) throw fs::filesystem_error("[FileStorage] Cannot delete", path, error);
        return;
    }
    std::error_code error;
    if (!fs::is_directory(path.parent_path(), error)) {
        throw std::runtime_error("[FileStorage] Missing folder: " + path.parent_path().string());
    }
    // A failed write leaves the previous file and logs its own error line.
    Engine::FileSystem::WriteAtomically(path, *json);
}

std::string LoadData(const fs::path& path) {
    std::optional<std::string> text = Engine::FileSystem::ReadText(path);
    if (!text) {
        std::error_code error;
        const bool exists = fs::exists(path, error);
        throw std::runtime_error(
            std::string(exists ? "[FileStorage] Cannot read " : "[FileStorage] No file ") + path.string());
    }
    return std::move(*text);
}

// The queued work's outcome, its failure logged on the main thread (nullopt for a load).
Engine::Async::Task<> LogFailure(Engine::Async::Task<> work) {
    try {
        co_await work;
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
}

Engine::Async::Task<std::optional<std::string>> LogFailure(Engine::Async::Task<std::string> work) {
    std::optional<std::string> text;
    try {
        text = co_await work;
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    co_return text;
}

void LogRefusedKey(const std::string& key) {
    Engine::Log::Error("[FileStorage] Refused key \"" + key + "\": only A-Z a-z 0-9 _ . + - are allowed");
}

}  // namespace

FileStorage::FileStorage(const StorageConfig& config)
    : _prefix((config.PersistentDataPath / config.Prefix).string()) {
    // What writes killed half-way left: the store's first unit, so it runs before any load.
    const fs::path prefix(_prefix);
    _taskQueue.Enqueue([folder = prefix.parent_path(), names = prefix.filename().string()] {
        Engine::FileSystem::RemoveStrayTemporaries(folder, names);
    });
}

Engine::Async::Task<bool> FileStorage::IsExistsAsync(std::string key,
                                                     Engine::Async::CancellationToken /*token*/) {
    const std::optional<fs::path> path = GetFullPath(key);
    std::error_code error;
    return Engine::Async::Task<bool>::FromResult(path && fs::exists(*path, error));
}

Engine::Async::Task<> FileStorage::SaveTextAsync(std::string key, std::optional<std::string> json,
                                                 Engine::Async::CancellationToken /*token*/) {
    std::optional<fs::path> path = GetFullPath(key);
    if (!path) {
        LogRefusedKey(key);
        return {};
    }
    return LogFailure(
        _taskQueue.Enqueue([path = std::move(*path), json = std::move(json)] { SaveData(path, json); })
            .AsTask());
}

Engine::Async::Task<std::optional<std::string>> FileStorage::LoadTextAsync(
    std::string key, Engine::Async::CancellationToken /*token*/) {
    std::optional<fs::path> path = GetFullPath(key);
    if (!path) {
        LogRefusedKey(key);
        return Engine::Async::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    return LogFailure(_taskQueue.Enqueue([path = std::move(*path)] { return LoadData(path); }).AsTask());
}

std::optional<fs::path> FileStorage::GetFullPath(const std::string& key) const {
    // "." and ".." pass the character rule but name folders.
    if (!Detail::IsSafeFileNamePart(key, "+") || key == "." || key == "..") return std::nullopt;
    return fs::path(_prefix + key);
}

}  // namespace Utils::Storage
