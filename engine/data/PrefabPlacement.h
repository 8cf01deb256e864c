#pragma once

#include <string>
#include <vector>

#include "engine/data/JsonFwd.h"

namespace Engine {

// Places prefabs in scene and prefab documents. An object record with a "prefab" key,
//     {"id": "tab", "prefab": "prefabs/Tab.prefab.json", "name": "Tab", "active": false, "rect": {...}}
// stands for a copy of that prefab's root record (components and children), with the record's own
// "name", "active", "tag", "layer", "transform" and "rect" in place of the root's. The copy's
// root takes the record's id and every other id X of the copy becomes "<id>.X", references inside
// the copy following, so the document refers to the placed root as "#tab" and to its parts as
// "#tab.X". Prefabs may place prefabs, up to 8 levels.
class PrefabPlacement {
public:
    static constexpr int kMaxDepth = 8;

    // True when `document` ({"objects": [...]}) places any prefab.
    static bool HasPlacements(const Json& document);
    // Replaces every placement of `document` by its copy. Each bad placement (a prefab that cannot
    // be read, keys other than the ones above, a placement without an id, too deep a nesting) is
    // added to `problems` and left out.
    // `source` names the document in the problems.
    static void Expand(Json& document, const std::string& source, std::vector<std::string>& problems);
};

}  // namespace Engine
