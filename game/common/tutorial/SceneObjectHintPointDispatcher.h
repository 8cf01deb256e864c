#pragma once

#include "game/common/tutorial/BaseHintPointDispatcher.h"
#include "game/common/tutorial/IPointAdder.h"

namespace Curova::Tutorial {

// The hint point dispatcher for scene objects: a point is stored under the object's own
// IObjectIdentifier component (an object without one logs an error and is not stored).
class SceneObjectHintPointDispatcher : public BaseHintPointDispatcher,
                                       public IPointAdder<Engine::GameObject*> {
public:
    static void Reflect(Engine::TypeBuilder<SceneObjectHintPointDispatcher>& t);

    using BaseHintPointDispatcher::AddEndPoint;
    using BaseHintPointDispatcher::AddStartPoint;
    void AddStartPoint(Engine::GameObject* point) override;
    void AddEndPoint(Engine::GameObject* point) override;
};

}  // namespace Curova::Tutorial
