#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/json/JsonSerializer.h"
#include "utils/storage/Detail/JsonText.h"
#include "utils/storage/Detail/TypeKey.h"

namespace Utils::Storage {

// An asynchronous store of typed values as JSON texts, one per key. Failures are logged and
// swallowed: a failed save completes normally, a failed load yields T's default. The forms
// without a key use T's name as the key ("Game.Settings", "List-Int32": see Detail::TypeKey).
// Tokens are accepted for the interface's shape; a requested operation always runs to its end.
// Main thread.
class IStorage {
public:
    virtual ~IStorage() = default;

    template <class T>
    Engine::Async::Task<> SaveAsync(const T& data, Engine::Async::CancellationToken token = {}) {
        return SaveAsync(Detail::TypeKey<T>::Get(), data, std::move(token));
    }
    // `data` is serialised now, so changing it afterwards does not change what is saved. A null
    // value (an empty optional or pointer) deletes the key's entry. A value that cannot be
    // serialised is logged and leaves the entry as it was.
    template <class T>
    Engine::Async::Task<> SaveAsync(std::string key, const T& data,
                                    Engine::Async::CancellationToken token = {}) {
        std::optional<std::string> json;
        try {
            json = Detail::ToJsonText(data);
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
            return {};
        }
        return SaveTextAsync(std::move(key), std::move(json), std::move(token));
    }

    template <class T>
    Engine::Async::Task<T> LoadAsync(Engine::Async::CancellationToken token = {}) {
        return LoadAsync<T>(Detail::TypeKey<T>::Get(), std::move(token));
    }
    // The stored value read strictly; T's default (with one log line) when there is no entry, it
    // cannot be read, or it does not fit T. An empty entry of a nullable T (optional, pointer)
    // reads as empty without a log line.
    template <class T>
    Engine::Async::Task<T> LoadAsync(std::string key, Engine::Async::CancellationToken token = {}) {
        std::optional<std::string> text = co_await LoadTextAsync(std::move(key), std::move(token));
        if (!text) co_return T{};
        try {
            co_return Engine::Text::JsonSerializer::Deserialize<T>(*text);
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
        }
        co_return T{};
    }

    template <class T>
    Engine::Async::Task<bool> IsExistsAsync(Engine::Async::CancellationToken token = {}) {
        return IsExistsAsync(Detail::TypeKey<T>::Get(), std::move(token));
    }
    // Whether the key has an entry at the moment of the call, not ordered against queued saves.
    virtual Engine::Async::Task<bool> IsExistsAsync(std::string key,
                                                    Engine::Async::CancellationToken token = {}) = 0;

protected:
    // Stores `json` under `key`, or deletes the entry for nullopt; failures logged.
    virtual Engine::Async::Task<> SaveTextAsync(std::string key, std::optional<std::string> json,
                                                Engine::Async::CancellationToken token) = 0;
    // The entry's text; nullopt (logged) when it cannot be read.
    virtual Engine::Async::Task<std::optional<std::string>> LoadTextAsync(
        std::string key, Engine::Async::CancellationToken token) = 0;
};

}  // namespace Utils::Storage
