#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Filters {

// Permits when every one of _filters permits (so with none).
class MultiFilter : public Engine::Behaviour, public CoreFramework::FiltersModule::IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<MultiFilter>& t);

    bool IsPermitted() override;

private:
    std::vector<Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour>> _filters;
};

}  // namespace Curova::Filters
