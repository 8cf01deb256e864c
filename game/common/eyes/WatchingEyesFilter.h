/*
 * Adapts a WatchingEyesPermission to the general filter interface, so that WatchingEyesInvoker can
 * hold it in its filter list and ask it before starting or stopping the watching.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::WatchingEyes {

class WatchingEyesPermission;

// Permits while _watchingPermission's state permits watching; forbids without one.
class WatchingEyesFilter : public Engine::Behaviour, public CoreFramework::FiltersModule::IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<WatchingEyesFilter>& t);

    bool IsPermitted() override;

private:
    Engine::Ref<WatchingEyesPermission> _watchingPermission;
};

}  // namespace Curova::WatchingEyes
