#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"

namespace Engine {

// A field naming something to copy: a prefab asset, or a live object of the same file. T is
// GameObject or the component type wanted on the copy's root.
template <class T>
class Template {
public:
    Template() = default;
    explicit Template(Ref<Object> source) : _source(std::move(source)) {}

    explicit operator bool() const { return static_cast<bool>(_source); }
    const Ref<Object>& source() const { return _source; }

    // A new copy under `parent`, or null when the template is empty, bad, or lacks a T.
    T* Instantiate(Transform* parent = nullptr) const {
        Object* source = _source.Get();
        GameObject* copy = nullptr;
        if (auto* prefab = dynamic_cast<Prefab*>(source)) {
            copy = Engine::Instantiate(*prefab, parent);
        } else if (auto* object = dynamic_cast<GameObject*>(source)) {
            copy = Engine::Instantiate(*object, parent);
        } else if (auto* component = dynamic_cast<Component*>(source)) {
            copy = Engine::Instantiate(component->gameObject(), parent);
        }
        if (copy == nullptr) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return copy;
        } else {
            return copy->GetComponent<T>();
        }
    }

private:
    Ref<Object> _source;
};

// "path/to/x.prefab.json", "#objectId" or null.
template <class T>
struct FieldTraits<Template<T>> {
    static void Read(const Json& value, Template<T>& out, ReadContext& context) {
        if (value.is_null()) {
            out = Template<T>();
            return;
        }
        if (!value.is_string()) return Detail::ReportKind(context, "a prefab path, \"#id\" or null", value);
        Object* source = context.Resolve(value.get<std::string>(), typeid(Prefab));
        if (source == nullptr) return;
        if (dynamic_cast<Prefab*>(source) == nullptr && dynamic_cast<GameObject*>(source) == nullptr &&
            dynamic_cast<Component*>(source) == nullptr) {
            return context.Problem("'" + value.get<std::string>() + "' is not a prefab or an object");
        }
        out = Template<T>(Ref<Object>(source));
    }
    static Json Write(const Template<T>& value, WriteContext& context) {
        return context.ReferenceTo(value.source().Get());
    }
};

}  // namespace Engine
