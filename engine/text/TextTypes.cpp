/*
 * Makes the text types known to the type registry, binding Localize to its content name.
 */
#include "engine/text/TextTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/text/Localize.h"

namespace Engine::Text {

void RegisterTextTypes(TypeRegistry& registry) { registry.Register<Localize>("Engine.Text.Localize"); }

}  // namespace Engine::Text
