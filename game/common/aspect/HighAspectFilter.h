#pragma once

#include "engine/core/Behaviour.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Utils::AspectRatio {

// Permits exactly on high-ratio screens (as classified when it first woke).
class HighAspectFilter : public Engine::Behaviour, public CoreFramework::FiltersModule::IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<HighAspectFilter>& t);

    void Awake() override;
    bool IsPermitted() override { return !_lowRatio; }

private:
    bool _lowRatio = false;
};

}  // namespace Curova::Utils::AspectRatio
