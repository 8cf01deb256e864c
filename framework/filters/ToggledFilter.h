/*
 * Turns a boolean handed over by an event or by code into a filter answer, which then repeats
 * until the next SetCondition.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "framework/filters/IConditionFilterBehaviour.h"

namespace CoreFramework::FiltersModule {

// Answers the last condition handed over (false before any).
class ToggledFilter : public Engine::Behaviour, public IConditionFilterBehaviour<bool> {
public:
    // The answer itself is a content field, so an object may also start out permitted; false is
    // just the default.
    static void Reflect(Engine::TypeBuilder<ToggledFilter>& t) {
        t.Field("_isPermitted", &ToggledFilter::_isPermitted)
            .Method("SetCondition", &ToggledFilter::SetCondition);
    }

    bool IsPermitted() override { return _isPermitted; }
    void SetCondition(bool condition) override { _isPermitted = condition; }

private:
    bool _isPermitted = false;
};

}  // namespace CoreFramework::FiltersModule
