#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu {

// Loads an activity's scene in place of the current one; sits under the activity's menu item.
class ActivitySceneLoader : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ActivitySceneLoader>& t);

    // Loads _activityScene, replacing the current scene whole (at the end of this frame).
    void LoadScene();

    const std::string& activityScene() const { return _activityScene; }

private:
    std::string _activityScene;
};

}  // namespace Curova::Menu
