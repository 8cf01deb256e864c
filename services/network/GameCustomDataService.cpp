#include "services/network/GameCustomDataService.h"

#include "engine/core/Log.h"

namespace Runtime::Network {

GameCustomDataService::GameCustomDataService(NetworkRequests& requests, std::string probeUrl)
    : _requests(requests), _internetChecker(std::move(probeUrl)) {}

void GameCustomDataService::WarnOfFailure(const std::exception& error) {
    Engine::Log::Warning(std::string("[GameCustomDataService] ") + error.what());
}

}  // namespace Runtime::Network
