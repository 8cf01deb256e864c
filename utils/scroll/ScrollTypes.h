#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Scroll {

// Registers the scroll kit's components and ScrollType for content ("Scroll.Scroll",
// "Scroll.RoundScroll.RoundScroll", "Scroll.UI.UiSnapScroll", ...).
void RegisterScrollTypes(Engine::TypeRegistry& registry);

}  // namespace Scroll
