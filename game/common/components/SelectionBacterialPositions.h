#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/components/BacterialPositionData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Common {

// Each time it becomes active, picks one of the data's arrangements at random and gives germ i
// the arrangement's local position i and local Euler angles i. Germs beyond the arrangement's
// lists keep their place, with one warning.
class SelectionBacterialPositions : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SelectionBacterialPositions>& t);

    void OnEnable() override;

private:
    Engine::Ref<BacterialPositionData> _bacterialPositionData;
    std::vector<Engine::Ref<Engine::Transform>> _bacterials;
};

}  // namespace Common
