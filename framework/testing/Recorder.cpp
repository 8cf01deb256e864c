/*
 * Turns calls from editor events into lines of text in one list shared by all recorders. Reflect
 * offers each supported argument type under the one name "Note"; the call then goes through a Text
 * overload that formats the value, and the result is appended after the label. Tests read the list
 * through Notes().
 */
#include "framework/testing/Recorder.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision2D.h"

namespace Framework::Testing {
namespace {

// Formats anything with a stream operator; boolalpha makes a bool read "true" or "false" instead
// of 1 or 0.
template <class T>
std::string Text(const T& value) {
    std::ostringstream text;
    text << std::boolalpha << value;
    return text.str();
}
std::string Text(Engine::Object* object) {
    // A component is noted by its game object's name. The cast of a null pointer gives null, so
    // null falls through to "none".
    if (auto* component = dynamic_cast<Engine::Component*>(object)) return component->gameObject().name();
    return object != nullptr ? object->name() : "none";
}
std::string Text(const Engine::Physics2D::Collision2D& collision) {
    // The cast selects the Object* overload; a pointer to a derived class would match the template
    // better and be streamed as an address.
    return "collision with " + Text(static_cast<Engine::Object*>(collision.gameObject()));
}

}  // namespace

void Recorder::Reflect(Engine::TypeBuilder<Recorder>& t) {
    t.Field("_label", &Recorder::_label)
        .Method("Note", &Recorder::Note)
        .Method("Note", &Recorder::NoteValue<int>)
        .Method("Note", &Recorder::NoteValue<float>)
        .Method("Note", &Recorder::NoteValue<bool>)
        .Method("Note", &Recorder::NoteValue<std::string>)
        .Method("Note", &Recorder::NoteValue<Engine::Vector2>)
        .Method("Note", &Recorder::NoteValue<Engine::Vector3>)
        .Method("Note", &Recorder::NoteValue<Engine::Rect>)
        .Method("Note", &Recorder::NoteValue<Engine::Bounds>)
        .Method("Note", &Recorder::NoteValue<Engine::Physics2D::Collision2D>)
        .Method("Note", &Recorder::NoteValue<Engine::Object*>)
        .Method("Note", &Recorder::NoteValues);
}

std::vector<std::string>& Recorder::Notes() {
    static std::vector<std::string> notes;
    return notes;
}

void Recorder::Note() {
    Notes().push_back(_label);
}

// Defined here and not in the header, so only the types that Reflect lists are instantiated; a new
// argument type needs its own Method line there. With label "hp", the value 3 is noted as "hp 3".
template <class T>
void Recorder::NoteValue(T value) {
    Notes().push_back(_label.empty() ? Text(value) : _label + " " + Text(value));
}

void Recorder::NoteValues(Engine::Object* object, Engine::Vector2 vector) {
    const std::string values = Text(object) + " " + Text(vector);
    Notes().push_back(_label.empty() ? values : _label + " " + values);
}

void RegisterTestingTypes(Engine::TypeRegistry& registry) {
    registry.Register<Recorder>("Tests.Framework.Recorder");
}

}  // namespace Framework::Testing
