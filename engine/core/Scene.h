#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A set of root objects loaded together. The world keeps the active scene and the scene of the
// objects that survive scene loads ("DontDestroyOnLoad").
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }
    // Root objects in hierarchy order. The pointers are valid until the next structural change.
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class World;
    friend class Transform;

    std::string _name;
    std::vector<GameObject*> _roots;
    bool _loaded = true;
};

}  // namespace Engine
