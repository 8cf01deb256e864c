#include "services/network/NetworkRequests.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/crypto/PercentEncoding.h"

namespace Runtime::Network {
namespace {

using Engine::Async::Task;

std::string ToLowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

NetworkRequests::NetworkRequests(ServiceAddress address, std::unique_ptr<NetworkServiceRequest> request)
    : _serviceAddress(std::move(address)), _request(std::move(request)) {}

Task<Response<User::UserModel>> NetworkRequests::WhoAmIAsync() {
    return RequireData(_request->SendAsync<User::UserModel>("user/whoami", HttpMethod::Get, false, TimeOut));
}

Task<Response<User::SignModel>> NetworkRequests::SilentSignAsync() {
    return RequireData(_request->SendAsync<User::SignModel>(
        "account/silentSignup", HttpMethod::Post, SignUpBody{_serviceAddress.StoreKey()}, false, TimeOut));
}

Task<Response<BaseModel>> NetworkRequests::SilentLoginAsync(std::string ajwt) {
    return RequireData(_request->SendAsync<BaseModel>(
        "account/silentLogin", HttpMethod::Post,
        SilentSignInBody{std::move(ajwt), _serviceAddress.StoreKey()}, true, TimeOut));
}

Task<Response<std::vector<AbTestModel::Event>>> NetworkRequests::GetEvents() {
    return RequireData(
        _request->SendAsync<std::vector<AbTestModel::Event>>("events", HttpMethod::Get, false, TimeOut));
}

Task<Response<std::vector<AbTestModel::AbTest>>> NetworkRequests::GetAbTests() {
    return RequireData(
        _request->SendAsync<std::vector<AbTestModel::AbTest>>("abtest", HttpMethod::Get, false, TimeOut));
}

Task<Response<AbTestModel::AbTestWithVariant>> NetworkRequests::GetAbTestVariant(int id) {
    return RequireData(_request->SendAsync<AbTestModel::AbTestWithVariant>("abtest/" + std::to_string(id),
                                                                           HttpMethod::Get, false, TimeOut));
}

Task<Response<User::SignModel>> NetworkRequests::LogInWithEmailAsync(std::string email,
                                                                     std::string password) {
    return RequireData(_request->SendAsync<User::SignModel>(
        "account/login", HttpMethod::Post,
        LogInBody{_serviceAddress.StoreKey(), ToLowerCase(std::move(email)), std::move(password)}, true,
        TimeOut));
}

Task<Response<BaseModel>> NetworkRequests::RegisterWithCredentials(std::string email, std::string password) {
    return RequireData(_request->SendAsync<BaseModel>(
        "account/updateAccountEmailAuth", HttpMethod::Post,
        RegistrationBody{ToLowerCase(std::move(email)), std::move(password)}, true, TimeOut));
}

Task<Response<User::UserModel>> NetworkRequests::LogOutAsync() {
    return RequireData(
        _request->SendAsync<User::UserModel>("account/logout", HttpMethod::Get, true, TimeOut));
}

Task<Response<User::UserModel>> NetworkRequests::DeleteAccountAsync() {
    return RequireData(_request->SendAsync<User::UserModel>("account", HttpMethod::Delete, true, TimeOut));
}

Task<Response<std::vector<User::DeviceData>>> NetworkRequests::GetAllDevices() {
    return RequireData(_request->SendAsync<std::vector<User::DeviceData>>("account/devices", HttpMethod::Get,
                                                                          false, TimeOut));
}

Task<Response<std::string>> NetworkRequests::AddDevice(User::DeviceData data) {
    return RequireData(
        _request->SendAsync<std::string>("account/devices", HttpMethod::Post, data, false, TimeOut));
}

Task<Response<std::string>> NetworkRequests::DeleteDevice(std::string id) {
    const std::string segment = Engine::Crypto::PercentEncoding::Escape(id);
    if (segment.empty() || segment == "." || segment == "..") {
        return Task<Response<std::string>>::FromException(std::make_exception_ptr(
            std::invalid_argument("NetworkRequests::DeleteDevice: \"" + id + "\" is not a device id")));
    }
    return RequireData(
        _request->SendAsync<std::string>("account/devices/" + segment, HttpMethod::Delete, false, TimeOut));
}

Task<Response<User::User>> NetworkRequests::LogoutToGuestAfterAccountRemoval() {
    return RequireData(
        _request->SendAsync<User::User>("user/guestAfterAccountRemoval", HttpMethod::Get, true, TimeOut));
}

}  // namespace Runtime::Network
