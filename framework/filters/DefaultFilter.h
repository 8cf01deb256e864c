/*
 * Works as a plain switch: content chooses the starting value through the reflected field, and
 * SetState, callable from code or by name, changes it afterwards.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "framework/filters/IBoolStateSetter.h"
#include "framework/filters/IFilterBehaviour.h"

namespace CoreFramework::FiltersModule {

// Answers the stored permission (true until set otherwise).
class DefaultFilter : public Engine::Behaviour, public IFilterBehaviour, public IBoolStateSetter {
public:
    static void Reflect(Engine::TypeBuilder<DefaultFilter>& t) {
        t.Field("_permissionState", &DefaultFilter::_permissionState)
            .Method("SetState", &DefaultFilter::SetState);
    }

    // Asking changes nothing, so the answer repeats until the next SetState.
    bool IsPermitted() override { return _permissionState; }
    void SetState(bool state) override { _permissionState = state; }

private:
    bool _permissionState = true;
};

}  // namespace CoreFramework::FiltersModule
