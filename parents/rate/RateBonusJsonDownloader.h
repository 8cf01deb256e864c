#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Rate {

class RateBonusDataConfig;

// Keeps the bonus flag in the "RateBonusData" preferences: on its first start it reads the flag
// from the configured text resource; once stored, the flag is kept.
class RateBonusJsonDownloader : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RateBonusJsonDownloader>& t);

    void Start() override;

private:
    Engine::Ref<RateBonusDataConfig> _rateBonusDataConfig;
};

}  // namespace Curova::Rate
