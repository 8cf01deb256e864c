#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Gameplay::Testing {

// A filter for tests of gates: answers `permits` ("_permits" in content) and counts how often it was asked.
class CountingFilter : public Engine::Behaviour, public CoreFramework::FiltersModule::IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<CountingFilter>& t) {
        t.Field("_permits", &CountingFilter::permits);
    }

    bool IsPermitted() override {
        ++questions;
        return permits;
    }

    bool permits = true;
    int questions = 0;
};

}  // namespace Gameplay::Testing
