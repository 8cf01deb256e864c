#include "services/account/AndroidDeviceID.h"

#include <optional>
#include <vector>

#include "engine/core/WorldService.h"
#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"
#include "services/account/Detail/DirectoryListing.h"
#include "services/account/Detail/TokenMapJson.h"
#include "services/account/KeychainException.h"

namespace iOSKeychain {
namespace {

constexpr const char* kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kReadPermission = "android.permission.READ_EXTERNAL_STORAGE";
constexpr int kTokenLevels = 3;

Engine::Device::IDeviceBridge& Bridge() { return Engine::Device::DeviceBridge::Current(); }

// The token's parts at every "."; each must be usable as one folder name.
std::vector<std::string> TokenParts(const std::string& token) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = token.find('.', start);
        parts.push_back(token.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        const std::string& part = parts.back();
        if (part.empty() || part.find_first_of(std::string("/\0", 2)) != std::string::npos) {
            throw KeychainException("[AndroidDeviceID] The token cannot be written as folder names");
        }
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

struct AndroidDeviceID::State : Engine::WorldService<State> {
    explicit State(Engine::World&) {}
    std::string pair;
};

AndroidDeviceID::State& AndroidDeviceID::GetState() { return State::Current(); }

const std::string& AndroidDeviceID::IdAJWTPare() {
    State& state = GetState();
    if (state.pair.empty()) GetIdWJWTPare();
    return state.pair;
}

void AndroidDeviceID::SetIdAJWTPare(const std::string& pair) {
    CreateAjWt(pair);
    GetState().pair = pair;
}

void AndroidDeviceID::AskPermissions() {
    for (const char* permission : {kWritePermission, kReadPermission}) {
        if (!Bridge().IsPermissionGranted(permission)) Bridge().RequestPermission(permission);
    }
}

std::string AndroidDeviceID::CreateAjWt(const std::string& pair) {
    AskPermissions();
    if (!Bridge().IsPermissionGranted(kWritePermission)) {
        throw KeychainException("[AndroidDeviceID] No permission to write to the Downloads folder");
    }
    const std::optional<std::filesystem::path> downloads = Bridge().DownloadsFolder();
    if (!downloads) throw KeychainException("[AndroidDeviceID] The device has no Downloads folder");
    const std::filesystem::path root = *downloads / Root;
    std::error_code error;
    if (std::filesystem::exists(root, error)) return pair;  // the first tree stays

    std::vector<Detail::TokenEntry> entries;
    try {
        entries = Detail::ParseTokenMap(pair);
    } catch (const Detail::TokenMapError& failure) {
        throw KeychainException(std::string("[AndroidDeviceID] The pair is ") + failure.what());
    }
    if (entries.empty()) throw KeychainException("[AndroidDeviceID] The pair holds no token");
    std::filesystem::path folder = root / std::to_string(entries.front().first);
    for (const std::string& part : TokenParts(entries.front().second)) folder /= part;

    if (!std::filesystem::create_directories(folder, error) || error) {
        const std::string reason = error ? error.message() : "not created";
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
        throw KeychainException("[AndroidDeviceID] The tree cannot be written: " + reason);
    }
    return pair;
}

std::string AndroidDeviceID::GetIdWJWTPare() {
    AskPermissions();
    State& state = GetState();
    const std::optional<std::filesystem::path> downloads = Bridge().DownloadsFolder();
    if (!Bridge().IsPermissionGranted(kReadPermission) || !downloads) return state.pair;
    const std::filesystem::path root = *downloads / Root;
    std::error_code error;
    if (!std::filesystem::exists(root, error)) return {};

    const std::vector<std::filesystem::path> ids = Detail::GetDirectories(root, Detail::SearchOption::AllDirectories);
    if (ids.empty()) return state.pair;
    const std::optional<std::int64_t> id = Detail::ParseDecimalId(Detail::LastPathSegment(ids.front()));
    if (!id) return state.pair;
    std::string token;
    std::filesystem::path current = ids.front();
    for (int level = 0; level < kTokenLevels; ++level) {
        const std::vector<std::filesystem::path> below =
            Detail::GetDirectories(current, Detail::SearchOption::AllDirectories);
        if (below.empty()) return state.pair;
        current = below.front();
        token += (level == 0 ? "" : ".") + Detail::LastPathSegment(current);
    }
    state.pair = Detail::WriteTokenMap({{*id, token}});
    return state.pair;
}

}  // namespace iOSKeychain
