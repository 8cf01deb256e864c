#pragma once

#include "engine/delegates/Listener.h"

namespace TaskBasedGameplayFramework::CoreModule {

// Reports that the player acted on its object.
class IActionInvoker {
public:
    virtual ~IActionInvoker() = default;

    virtual void AddActionComplete(Engine::Listener<> listener) = 0;
    virtual void RemoveActionComplete(const Engine::Listener<>& listener) = 0;
    virtual void DoAction() = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
