#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace CoreFramework::TransformModule::Scaling {

// Gives the object or transform it is handed the local scale _scale (nothing for none).
class ScaleSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScaleSetter>& t);

    void SetScale(Engine::GameObject* target);
    void SetScale(Engine::Transform* target);

private:
    Engine::Vector3 _scale;
};

}  // namespace CoreFramework::TransformModule::Scaling
