#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Tutorial {

// Registers the hint points ("Curova.Tutorial.*"), the hint display and paths ("Curova.Tutorial.Hint.*",
// "Curova.Hint.Data.HintCounterData", "Curova.Tutorial.CounterContainer") and the hint movers and
// scalers ("Curova.Tutorial.Movers.*", "Curova.Tutorial.Scalers.*").
void RegisterTutorialTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Tutorial
