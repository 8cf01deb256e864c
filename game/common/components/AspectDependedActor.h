#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "game/common/aspect/AspectRatioData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// An event meant for screens of one ratio type.
using AspectDependedAction = Utils::AspectRatio::AspectRatioData<Engine::Event<>>;

// DoAction raises the event of the first entry of _action meant for the screen's ratio type.
class AspectDependedActor : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<AspectDependedActor>& t);

    void DoAction();

private:
    std::vector<AspectDependedAction> _action;
};

}  // namespace Curova::Common
