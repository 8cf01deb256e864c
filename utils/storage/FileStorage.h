#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "utils/storage/IStorage.h"
#include "utils/storage/StorageConfig.h"
#include "utils/threading/TaskQueue.h"

namespace Utils::Storage {

// Keeps each key's value as one JSON file, folder / prefix + key, in UTF-8 without a byte-order
// mark. Every read and write goes through the store's own TaskQueue, so they run off the main
// thread one at a time in the order asked (a load asked after a save reads what it wrote, and
// unawaited saves of one key leave the last value); callers resume on the main thread. Files are
// replaced atomically, so an interrupted write leaves the previous value. Keys must match
// [A-Za-z0-9_.+-]; others are refused with a log line (a save does nothing, a load gives the
// default). Temporary files that writes killed half-way left for the store's keys are removed
// when it opens. The store creates no folder: a prefix naming a missing subfolder makes saves fail
// (logged). Two stores of one folder and prefix share files but not queues. Main thread; the store
// must not outlive its world.
class FileStorage final : public IStorage {
public:
    explicit FileStorage(const StorageConfig& config);

    using IStorage::IsExistsAsync;
    Engine::Async::Task<bool> IsExistsAsync(std::string key,
                                            Engine::Async::CancellationToken token = {}) override;

protected:
    Engine::Async::Task<> SaveTextAsync(std::string key, std::optional<std::string> json,
                                        Engine::Async::CancellationToken token) override;
    Engine::Async::Task<std::optional<std::string>> LoadTextAsync(
        std::string key, Engine::Async::CancellationToken token) override;

private:
    // The key's file; nullopt for a refused key.
    std::optional<std::filesystem::path> GetFullPath(const std::string& key) const;

    std::string _prefix;  // folder joined with the prefix
    Threading::TaskQueue _taskQueue;
};

}  // namespace Utils::Storage
