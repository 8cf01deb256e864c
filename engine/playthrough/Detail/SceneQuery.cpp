/*
 * Finds and reads things in the loaded scenes on behalf of a playthrough: an object by its path,
 * the screen point that stands for it, a serialised field, and whether such a value equals an
 * expected one. The functions keep no state of their own and start from the current World or from
 * the object handed in. Their error texts are sentence endings such as "is not active", which the
 * caller puts after the quoted object path.
 */
#include "engine/playthrough/Detail/SceneQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"

namespace Engine::Playthroughs::Detail {

// "Canvas/Menu/Dog" splits into the root name "Canvas" and the rest "Menu/Dog" for
// Transform::Find. Root names need not be unique: when one root lacks the rest of the path, the
// search goes on with the next root of that name.
GameObject* FindByPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& scene : World::Current().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            if (Transform* found = root->transform().Find(path.substr(slash + 1)))
                return &found->gameObject();
        }
    }
    return nullptr;
}

std::optional<Vector2> ScreenPointOf(const GameObject& object, std::string& error) {
    if (!object.activeInHierarchy()) {
        error = "is not active";
        return std::nullopt;
    }
    if (auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
        rect != nullptr && UI::Canvas::RootCanvasOf(*rect) != nullptr) {
        // Layout changes made since the last canvas update would otherwise leave an outdated
        // rectangle.
        UI::Canvas::ForceUpdateCanvases();
        const Vector2 middle = rect->rect().center();
        // The centre is in the rectangle's own space; once transformed, its x and y are taken as
        // screen pixels directly, with no camera involved.
        const Vector3 centre = rect->TransformPoint(Vector3(middle.x, middle.y, 0));
        return Vector2(centre.x, centre.y);
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        error = "cannot be seen: the scene has no main camera";
        return std::nullopt;
    }
    const auto* collider = object.GetComponent<Physics2D::Collider2D>();
    const Vector3 world = collider != nullptr ? collider->bounds().center : object.transform().position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

std::optional<Json> ReadField(const GameObject& object, const std::string& component,
                              const std::string& field, std::string& error) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* wanted = registry.Find(component);
    if (wanted == nullptr) {
        error = "\"" + component + "\" is not a registered type";
        return std::nullopt;
    }
    // The first component of the wanted type decides. If it lacks the field, that is the error,
    // even when a later component of a matching type has it.
    for (const auto& candidate : object.components()) {
        const TypeInfo* info = registry.FindDynamic(*candidate);
        if (info == nullptr || !registry.IsA(*info, *wanted)) continue;
        WriteContext context(false);
        // The record is written by the component's dynamic type, so it needs the address of the
        // whole object; dynamic_cast to void gives that even if the base is not at its start.
        const Json fields =
            Engine::Detail::WriteRecordFields(*info, dynamic_cast<const void*>(candidate.get()), context);
        const auto value = fields.find(field);
        if (value == fields.end()) {
            error = component + " has no field \"" + field + "\"";
            return std::nullopt;
        }
        return *value;
    }
    error = "has no " + component;
    return std::nullopt;
}

bool Matches(const Json& actual, const Json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>();
        const double e = expected.get<double>();
        // An expected 0.5 allows a difference of 0.0001, an expected 2000 one of 0.2. Integers and
        // fractions compare as doubles, so 3 matches 3.0.
        return std::abs(a - e) <= 1e-4 * std::max(1.0, std::abs(e));
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) return false;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            if (!Matches(actual[i], expected[i])) return false;
        }
        return true;
    }
    if (actual.is_object() && expected.is_object()) {
        // With equal sizes, finding each expected key in the actual object proves that it has no
        // extra keys.
        if (actual.size() != expected.size()) return false;
        for (const auto& [key, value] : expected.items()) {
            const auto other = actual.find(key);
            if (other == actual.end() || !Matches(*other, value)) return false;
        }
        return true;
    }
    return actual == expected;
}

}  // namespace Engine::Playthroughs::Detail
