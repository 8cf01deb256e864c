#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Permits when one of _filters permits, asked in order up to the first yes (so never with none).
class SinglePermittedFilter : public Engine::Behaviour, public CoreFramework::FiltersModule::IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<SinglePermittedFilter>& t);

    bool IsPermitted() override;

private:
    std::vector<Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour>> _filters;
};

}  // namespace Curova::Common
