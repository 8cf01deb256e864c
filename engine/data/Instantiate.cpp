/*
 * Turns prefab documents and live object trees into new objects in the current world. A live tree
 * is first written out as a JSON snapshot, wrapped in a temporary Prefab and passed to the prefab
 * overload, so copying and loading share one path through ObjectLoader. Content errors end here as
 * a log line and a null result.
 */
#include "engine/data/Instantiate.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/ContentError.h"
#include "engine/data/ObjectLoader.h"
#include "engine/data/ObjectWriter.h"
#include "engine/data/Prefab.h"
#include "engine/data/SerializationContext.h"

namespace Engine {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    try {
        const auto roots = ObjectLoader::Load(prefab.document(), {prefab.source(), parent, prefab.isLiveSnapshot()});
        // The loader has already resumed the roots by this point, so a document with two of them
        // needs both destroyed again; with none, the loop does nothing.
        if (roots.size() != 1) {
            Log::Error("[Instantiate] " + prefab.source() + ": a prefab holds exactly one root object");
            for (GameObject* root : roots) World::Current().Destroy(root);
            return nullptr;
        }
        return roots.front();
    } catch (const ContentError& error) {
        Log::Error(std::string("[Instantiate] ") + error.what());
        return nullptr;
    }
}

namespace {

Json Vector(Vector3 v) { return Json::array({v.x, v.y, v.z}); }

struct Placement {
    Vector3 position;
    Quaternion rotation;
};

// Copies through a snapshot. With a placement, the copy's root is put at that world position and
// rotation: a plain root before it wakes (its local values in the snapshot are replaced); a
// RectTransform root, whose anchored position the loader applies last, right after.
GameObject* Copy(const GameObject& original, Transform* parent, const std::optional<Placement>& placement) {
    WriteContext context(true);
    Json snapshot = ObjectWriter::Write(original, context);
    for (const std::string& problem : context.problems()) Log::Warning("[Instantiate] " + problem, &original);
    Json& root = snapshot["objects"][0];
    // Kept as a bool because the test is needed again below, after the snapshot that `root` points
    // into has been moved away.
    const bool rect = root.contains("rect");
    if (placement && !rect) {
        // The snapshot stores local values, so the world position goes through the parent: under
        // an unrotated, unscaled parent at (10, 0, 0), a position of (12, 0, 0) is stored as (2,
        // 0, 0).
        const Vector3 local = parent != nullptr ? parent->InverseTransformPoint(placement->position) : placement->position;
        // World rotation is parent * local, so the parent's inverse goes on the left.
        const Quaternion localRotation =
            parent != nullptr ? Quaternion::Inverse(parent->rotation()) * placement->rotation : placement->rotation;
        root["transform"]["position"] = Vector(local);
        // The loader reads three numbers as Euler degrees, not as a quaternion.
        root["transform"]["rotation"] = Vector(localRotation.eulerAngles());
    }
    const Prefab prefab("copy of '" + original.name() + "'", std::move(snapshot), true);
    GameObject* copy = Instantiate(prefab, parent);
    if (copy != nullptr && placement && rect) {
        copy->transform().SetPosition(placement->position);
        copy->transform().SetRotation(placement->rotation);
    }
    return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    if (parent != nullptr) return Copy(original, parent, std::nullopt);  // keeps the local placement
    const Transform& source = original.transform();
    return Copy(original, nullptr, Placement{source.position(), source.rotation()});
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Copy(original, parent, Placement{position, rotation});
}

}  // namespace Engine
