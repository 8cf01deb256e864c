#include "engine/data/Instantiate.h"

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

// Copies through a snapshot whose root is placed at the given local position and rotation.
GameObject* CopyAt(const GameObject& original, Transform* parent, Vector3 localPosition, Quaternion localRotation) {
    WriteContext context(true);
    Json snapshot = ObjectWriter::Write(original, context);
    for (const std::string& problem : context.problems()) Log::Warning("[Instantiate] " + problem, &original);
    Json& transform = snapshot["objects"][0]["transform"];
    transform["position"] = Vector(localPosition);
    transform["rotation"] = Vector(localRotation.eulerAngles());
    const Prefab prefab("copy of '" + original.name() + "'", std::move(snapshot), true);
    return Instantiate(prefab, parent);
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    const Transform& source = original.transform();
    if (parent != nullptr) return CopyAt(original, parent, source.localPosition(), source.localRotation());
    return CopyAt(original, nullptr, source.position(), source.rotation());
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (parent == nullptr) return CopyAt(original, nullptr, position, rotation);
    return CopyAt(original, parent, parent->InverseTransformPoint(position),
                  Quaternion::Inverse(parent->rotation()) * rotation);
}

}  // namespace Engine
