#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Filters {

// Permits the indexes 0 to _setFiltersCount - 1 (built when it wakes).
class IndexFilter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<IndexFilter>& t);

    void Awake() override;
    bool IsPermitted(int index) const;

private:
    int _setFiltersCount = 0;
    std::vector<int> _indexes;
};

}  // namespace Curova::Filters
