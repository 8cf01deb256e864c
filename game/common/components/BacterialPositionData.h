#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/math/Vector3.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Common {

// One arrangement of the germs: a local position and local Euler angles per germ.
struct BacterialPositionSet {
    static void Reflect(Engine::TypeBuilder<BacterialPositionSet>& t);

    std::vector<Engine::Vector3> Positions;
    std::vector<Engine::Vector3> Rotation;
};

// The arrangements the germs may take.
class BacterialPositionData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<BacterialPositionData>& t);

    const std::vector<BacterialPositionSet>& Sets() const { return _sets; }

private:
    std::vector<BacterialPositionSet> _sets;
};

}  // namespace Common
