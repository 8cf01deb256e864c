#pragma once

#include <optional>

#include "engine/async/Waits.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::ActionModule::Datas {

// The delay or interval of an action, in seconds of scaled game time.
class ActionData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<ActionData>& t) { t.Field("_duration", &ActionData::_duration); }

    // The wait of _duration seconds, made on the first call and shared from then on by every user
    // of the asset; a later change of _duration does not change it.
    const Engine::Async::DelayAwaitable& GetYieldInstruction() {
        if (!_instruction) _instruction = Engine::Async::Delay(_duration);
        return *_instruction;
    }

private:
    float _duration = 0;
    std::optional<Engine::Async::DelayAwaitable> _instruction;
};

}  // namespace CoreFramework::ActionModule::Datas
