#pragma once

// Test support: a randomizer that yields the values a test scripted. Only included by tests.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "framework/utils_module/IRandomizer.h"

namespace CoreFramework::SpawnerModule::Detail {

// Yields the values of _values in order (0 once they ran out) and logs every call: "SetMax 3",
// "GetIndex 1". Registered as "Tests.Spawner.ScriptedRandomizer".
class ScriptedRandomizer : public Engine::Behaviour, public Quen::CoreFramework::UtilsModule::Randomized::IRandomizer {
public:
    static void Reflect(Engine::TypeBuilder<ScriptedRandomizer>& t) { t.Field("_values", &ScriptedRandomizer::values); }

    void SetMax(int max) override { calls.push_back("SetMax " + std::to_string(max)); }
    int GetIndex() override {
        const int value = values.empty() ? 0 : values.front();
        if (!values.empty()) values.erase(values.begin());
        calls.push_back("GetIndex " + std::to_string(value));
        return value;
    }

    std::vector<int> values;
    std::vector<std::string> calls;
};

}  // namespace CoreFramework::SpawnerModule::Detail
