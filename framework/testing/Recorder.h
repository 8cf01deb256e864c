#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
struct Vector2;
class GameObject;
template <class T>
class TypeBuilder;
class TypeRegistry;
}  // namespace Engine

namespace Framework::Testing {

// A component that notes what editor events call on it, for tests that wire events in content:
// "Note" with no argument notes its _label; with an argument it notes "_label value" (the value
// alone when the label is empty). Registered as "Tests.Framework.Recorder".
class Recorder : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Recorder>& t);

    // Every note of the process, in order; tests clear it.
    static std::vector<std::string>& Notes();

    void Note();
    // int, float, bool, std::string, Vector2, Vector3, Rect, Bounds, a 2D collision (the other
    // object's name) or Object* (the name of the object, or of a component's object).
    template <class T>
    void NoteValue(T value);
    // Both values, "_label first second" (the values alone when the label is empty): an object
    // and a Vector2.
    void NoteValues(Engine::Object* object, Engine::Vector2 vector);

private:
    std::string _label;
};

void RegisterTestingTypes(Engine::TypeRegistry& registry);

}  // namespace Framework::Testing
