#pragma once

#include "engine/data/JsonFwd.h"

namespace Engine {

class GameObject;
class WriteContext;

// Writes a live object tree as a document that ObjectLoader reads back: {"objects": [root]}.
// Every object and component gets an id; references inside the tree become "#id", references to
// assets their path, others as WriteContext decides. Components of unregistered types are skipped
// with a problem in the context.
class ObjectWriter {
public:
    static Json Write(const GameObject& root, WriteContext& context);
};

}  // namespace Engine
