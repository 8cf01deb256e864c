/*
 * Converts between objects and reference strings: ReadContext finds the object a string names,
 * WriteContext picks the string for an object. The first character selects the kind: '#' for an
 * id, '@' for a live handle, anything else for an asset path. Ids must be added before they are
 * looked up, since neither side returns to a reference later. Read problems are listed with the
 * place where they arose, and ThrowIfProblems throws them together.
 */
#include "engine/data/SerializationContext.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/json/JsonExcerpt.h"

namespace Engine {

// Parts that are not set are left out. With file "a.json" and the fields "items", "[2]" and
// "name", the message starts "a.json: field items[2].name: ".
void ReadContext::Problem(std::string_view text) {
    std::string message = _file + ":";
    if (!_object.empty()) message += " object " + _object + ",";
    if (!_component.empty()) message += " component " + _component + ",";
    if (!_fields.empty()) {
        message += " field ";
        for (std::size_t i = 0; i < _fields.size(); ++i) {
            if (i > 0 && _fields[i].front() != '[') message += ".";
            message += _fields[i];
        }
        message += ":";
    }
    message += " ";
    message += text;
    _problems.push_back(std::move(message));
}

// Tests the whole path, so a value nested anywhere below a secret field counts as secret too.
bool ReadContext::inSecret() const {
    return std::any_of(_fields.begin(), _fields.end(), [](const std::string& field) { return IsSecretName(field); });
}

void ReadContext::ThrowIfProblems() const {
    if (!_problems.empty()) throw ContentError(_problems);
}

void ReadContext::AddId(std::string id, Object& object) {
    // On a duplicate, emplace changes nothing: the first object keeps the id, and later references
    // reach that one.
    if (!_ids.emplace(id, &object).second) Problem("the id \"" + id + "\" is used twice");
}

Object* ReadContext::FindId(std::string_view id) const {
    auto it = _ids.find(std::string(id));
    return it != _ids.end() ? it->second : nullptr;
}


Object* ReadContext::Resolve(const std::string& reference, std::type_index expected) {
    std::string problem;
    Object* found = Find(reference, expected, problem);
    // The text, not the null result, marks a failure. A handle whose target is gone gives null
    // with no text, which is a valid "none".
    if (!problem.empty()) Problem(problem);
    return found;
}

Object* ReadContext::Peek(const std::string& reference, std::type_index expected) {
    std::string problem;
    return Find(reference, expected, problem);
}

Object* ReadContext::Find(const std::string& reference, std::type_index expected, std::string& problem) const {
    if (!reference.empty() && reference.front() == '#') {
        const std::string_view body = std::string_view(reference).substr(1);
        const std::size_t slash = body.find('/');
        // Without a slash, `slash` is npos and the whole body is the id. "#tab/Some.Type" splits
        // into "tab" and "Some.Type".
        const std::string_view id = body.substr(0, slash);
        Object* target = FindId(id);
        if (target == nullptr) {
            problem = "dangling reference '" + reference + "': no object or component has that id";
            return nullptr;
        }
        // `expected` plays no part for '#' and '@' references, so the result may be of another
        // type and the caller has to test it.
        if (slash == std::string_view::npos) return target;
        const std::string_view typeName = body.substr(slash + 1);
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        auto* object = dynamic_cast<GameObject*>(target);
        if (type == nullptr || object == nullptr) {
            problem = "bad reference '" + reference + "': " +
                      (type == nullptr ? "unknown type" : std::string("the id names a component, not an object"));
            return nullptr;
        }
        Component* component = TypeRegistry::Instance().FindComponent(*object, type->type);
        if (component == nullptr) problem = "dangling reference '" + reference + "': the object has no such component";
        return component;
    }
    if (!reference.empty() && reference.front() == '@') {
        if (!_allowLive) {
            problem = "'" + reference + "': live references are only valid in snapshots";
            return nullptr;
        }
        InstanceHandle handle = 0;
        const char* begin = reference.data() + 1;
        const char* end = reference.data() + reference.size();
        // The number must reach the end of the text: for "@12x" parsing stops at the 'x' and the
        // reference is refused.
        if (std::from_chars(begin, end, handle).ptr != end) {
            problem = "bad live reference '" + reference + "'";
            return nullptr;
        }
        return ObjectRegistry::Find(handle);  // a target destroyed since the snapshot reads as none
    }
    // An empty reference comes here as well, as both prefix tests skip it.
    return Assets::Current().Load(reference, expected, problem);
}

Json WriteContext::ReferenceTo(const Object* object) {
    if (object == nullptr) return nullptr;
    // Ids come first so that references within the written tree stay inside it: in a live snapshot
    // a handle would lead back to the original object instead of its copy. Assets come before
    // handles, so they are written by path in snapshots too.
    if (auto it = _ids.find(object); it != _ids.end()) return "#" + it->second;
    if (const std::string* path = Assets::Current().PathOf(*object)) return *path;
    if (_live) return "@" + std::to_string(object->handle());
    Problem("a reference to '" + object->name() + "', outside the written objects, was written as null");
    return nullptr;
}

}  // namespace Engine
