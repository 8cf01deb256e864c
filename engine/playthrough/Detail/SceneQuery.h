#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Engine::Playthroughs::Detail {

// The object at a path of names: a root object of a loaded scene (the active scene first, the
// persistent scene last), then its descendants by name. Inactive objects count; null when none.
GameObject* FindByPath(std::string_view path);

// Where a tap on the object lands, in screen pixels: the centre of its rectangle under a canvas,
// else the centre of its first 2D collider, else its position, through the main camera. Nullopt
// with `error` set when it cannot be seen: inactive, or no main camera for a world object.
std::optional<Vector2> ScreenPointOf(const GameObject& object, std::string& error);

// The serialised value of the field `field` of the object's first component of the registered type
// `component` (or a subclass), as content writes it; nullopt with `error` set when there is none.
std::optional<Json> ReadField(const GameObject& object, const std::string& component,
                              const std::string& field, std::string& error);

// Whether `actual` is `expected`: numbers within 1e-4 (relative for large ones), arrays and objects
// element by element, everything else equal.
bool Matches(const Json& actual, const Json& expected);

}  // namespace Engine::Playthroughs::Detail
