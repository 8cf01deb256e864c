#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Rate {

class RateBonusDataConfig;

// Keeps the bonus flag in the "RateBonusData" preferences: on its first start it reads the flag
// from the configured text resource; once stored, the resource no longer changes it, and only a
// fetched record (DownloadAsync, which nothing calls yet) can, by switching it off.
class RateBonusJsonDownloader : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RateBonusJsonDownloader>& t);

    void Start() override;

    // Fetches the record at `url` and stores its flag unless that would turn a stored false into
    // true: a fetched record can switch the flag off for good, never on again. An empty address,
    // or an answer that is no record, changes nothing. Transport and HTTP failures end the task
    // with Engine::Net::WebRequestException, the flag unchanged. Destroying the component before
    // the answer ends the task cancelled, storing nothing.
    Engine::Async::Task<> DownloadAsync(std::string url);

private:
    Engine::Ref<RateBonusDataConfig> _rateBonusDataConfig;
};

}  // namespace Curova::Rate
