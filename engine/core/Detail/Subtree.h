/*
 * Flattens a GameObject hierarchy into a vector by a recursive walk that appends an object before
 * its children and takes the children by index, so Subtree's result starts with the root.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::Detail {

// `root` and its descendants, parents first.
inline void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectSubtree(t.GetChild(i)->gameObject(), out);
}

inline std::vector<GameObject*> Subtree(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    return objects;
}

}  // namespace Engine::Detail
