#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tintora {

// Registers what content names of the paint engine: the surface "Tintora.Tintora" (its editor
// fields, and its operations of none or one argument for editor events), its tool buttons
// "Tintora.TintoraBrush", "Tintora.TintoraColor", "Tintora.ClearByClolor" and
// "Tintora.ClearByTexture", and "Tintora.DrawMode". Called by the executable and the tests.
void RegisterPaintTypes(Engine::TypeRegistry& registry);

}  // namespace Tintora
