#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "services/network/NetworkRequests.h"
#include "utils/net/InternetChecker.h"

namespace Runtime::Network {

// Fetches a custom-data value the backend keeps for the game under a key, once a connection is
// there. Failures never reach the caller: they are logged as a warning and give T's empty value.
// Main thread.
class GameCustomDataService {
public:
    // Makes a connectivity checker of its own (not shared with other services), probing
    // `probeUrl`.
    explicit GameCustomDataService(
        NetworkRequests& requests,
        std::string probeUrl = Utils::InternetConnection::InternetChecker::DefaultUrl());

    // Waits without limit until a probe succeeds, then asks once for the record under `dataKey`
    // and yields its Json read as T; T{} (absent for an optional or pointer, zero, false, empty)
    // when the request fails, the backend answers with an error or without data. Cancelled when
    // the service is destroyed during the wait for a connection.
    template <class T>
    Engine::Async::Task<T> GetCustomDataAsync(std::string dataKey) {
        return FetchAsync<T>(_internetChecker.AwaitConnectionAsync(), _requests, std::move(dataKey));
    }

    // The service's own connectivity checker.
    const Utils::InternetConnection::InternetChecker& internetChecker() const { return _internetChecker; }

private:
    template <class T>
    static Engine::Async::Task<T> FetchAsync(Engine::Async::Task<> connected, NetworkRequests& requests,
                                             std::string dataKey) {
        co_await std::move(connected);
        try {
            Response<CustomDataResponse<T>> response =
                co_await requests.GetCustomDataAsync<T>(std::move(dataKey));
            co_return std::move(response.Data->Json);
        } catch (const Engine::Async::OperationCanceledException&) {
            throw;
        } catch (const std::exception& error) {
            WarnOfFailure(error);
        }
        co_return T{};
    }

    static void WarnOfFailure(const std::exception& error);

    NetworkRequests& _requests;
    Utils::InternetConnection::InternetChecker _internetChecker;
};

}  // namespace Runtime::Network
