#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "services/network/AbTestModel.h"
#include "services/network/BaseModel.h"
#include "services/network/CustomDataResponse.h"
#include "services/network/DeviceData.h"
#include "services/network/NetworkServiceRequest.h"
#include "services/network/RequestBodies.h"
#include "services/network/RequestException.h"
#include "services/network/Response.h"
#include "services/network/ServiceAddress.h"
#include "services/network/SignModel.h"
#include "services/network/UserModel.h"

namespace Runtime::Network {

// The backend's API: for each operation its path (relative to the base address), method, body,
// result and whether the answer's cookie is kept. Every request carries the stored cookie and the
// 10 s time-out. An operation yields the envelope only when it carries data and no error; it
// fails with a RequestException otherwise: from the envelope's error record when it has one (so
// its message holds the backend's code, "Code: 1404"), else with the HTTP status and
// "MalformedAnswer" (the first line was empty or not a JSON object, or held no data).
// Transport failures are the client's RequestExceptions. Main thread.
class NetworkRequests {
public:
    static constexpr int TimeOut = 10000;  // milliseconds
    // The store key of custom data, whatever the configured one is.
    static constexpr const char* kCustomDataStoreKey = "default";

    NetworkRequests(ServiceAddress address, std::unique_ptr<NetworkServiceRequest> request);

    Engine::Async::Task<Response<User::UserModel>> WhoAmIAsync();
    Engine::Async::Task<Response<User::SignModel>> SilentSignAsync();
    // Keeps the answer's cookie.
    Engine::Async::Task<Response<BaseModel>> SilentLoginAsync(std::string ajwt);

    template <class T>
    Engine::Async::Task<Response<CustomDataResponse<T>>> GetCustomDataAsync(std::string key) {
        return RequireData(_request->SendAsync<CustomDataResponse<T>>(
            "store/getData/byStoreKey", HttpMethod::Post, CustomDataBody{std::move(key), kCustomDataStoreKey},
            false, TimeOut));
    }

    Engine::Async::Task<Response<std::vector<AbTestModel::Event>>> GetEvents();
    Engine::Async::Task<Response<std::vector<AbTestModel::AbTest>>> GetAbTests();
    Engine::Async::Task<Response<AbTestModel::AbTestWithVariant>> GetAbTestVariant(int id);

    // The e-mail is sent in lower case, the password exactly as given. Keep the answer's cookie.
    Engine::Async::Task<Response<User::SignModel>> LogInWithEmailAsync(std::string email,
                                                                       std::string password);
    Engine::Async::Task<Response<BaseModel>> RegisterWithCredentials(std::string email, std::string password);
    // Keep the answer's cookie.
    Engine::Async::Task<Response<User::UserModel>> LogOutAsync();
    Engine::Async::Task<Response<User::UserModel>> DeleteAccountAsync();

    Engine::Async::Task<Response<std::vector<User::DeviceData>>> GetAllDevices();
    Engine::Async::Task<Response<std::string>> AddDevice(User::DeviceData data);
    // `id` is sent percent-encoded as one path segment; an empty id, "." or ".." fails with
    // std::invalid_argument without a request (they would name another resource).
    Engine::Async::Task<Response<std::string>> DeleteDevice(std::string id);
    // Keeps the answer's cookie.
    Engine::Async::Task<Response<User::User>> LogoutToGuestAfterAccountRemoval();

private:
    // The envelope of `sending`'s answer when it carries data and no error; RequestException otherwise.
    template <class T>
    static Engine::Async::Task<Response<T>> RequireData(Engine::Async::Task<ServiceAnswer<T>> sending) {
        ServiceAnswer<T> answer = co_await std::move(sending);
        if (answer.Envelope && answer.Envelope->Error)
            throw RequestException(*answer.Envelope->Error, answer.Path);
        if (!answer.Envelope || !answer.Envelope->Data) {
            const char* what =
                answer.Envelope ? "The answer holds no data" : "The answer holds no JSON envelope";
            throw RequestException(
                ErrorDescription(static_cast<int>(answer.StatusCode), what, "MalformedAnswer"), answer.Path);
        }
        co_return std::move(*answer.Envelope);
    }

    ServiceAddress _serviceAddress;
    std::unique_ptr<NetworkServiceRequest> _request;
};

}  // namespace Runtime::Network
