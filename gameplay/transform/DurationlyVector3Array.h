#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "gameplay/transform/DurationData.h"

namespace CoreFramework::TransformModule::Datas {

// A duration and the points (or angles) a motion goes through within it.
class DurationlyVector3Array : public DurationData {
public:
    static void Reflect(Engine::TypeBuilder<DurationlyVector3Array>& t);

    const std::vector<Engine::Vector3>& Vector3Values() const { return _vector3values; }

private:
    std::vector<Engine::Vector3> _vector3values;
};

}  // namespace CoreFramework::TransformModule::Datas
