#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/Json.h"

namespace Engine {

// A tree of objects kept as content (`{"objects": [one root]}`), from a `.prefab.json` file or a
// snapshot of live objects. Instantiate turns it into live objects.
class Prefab final : public Object {
public:
    Prefab(std::string source, Json document, bool liveSnapshot)
        : _source(std::move(source)), _document(std::move(document)), _liveSnapshot(liveSnapshot) {}

    // The file's path, or a description of the snapshot, for messages.
    const std::string& source() const { return _source; }
    const Json& document() const { return _document; }
    // Snapshots may refer to live objects outside the tree ("@handle").
    bool isLiveSnapshot() const { return _liveSnapshot; }

private:
    std::string _source;
    Json _document;
    bool _liveSnapshot;
};

}  // namespace Engine
