#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/rendering/ColorsChanger.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::CabinetFox {

// Shows the fever's level by colours: level k changes the colours of the k-th colour changer.
// A level outside 1 to the number of them logs and changes nothing.
class TemperatureColorChanger : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TemperatureColorChanger>& t);

    void SetLevel(int level);

private:
    std::vector<Engine::Ref<CoreFramework::RenderingModule::ColorChangers::ColorsChanger>> _levelColors;
};

}  // namespace Curova::CabinetFox
