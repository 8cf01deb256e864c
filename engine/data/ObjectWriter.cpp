/*
 * Writes the tree in two passes: the first registers an id in the WriteContext for each object and
 * component, the second builds the JSON and asks the context for references. The order matters
 * because a field may refer to an object that comes later in the tree, and ReferenceTo finds only
 * ids already added. Problems gather in the caller's context, so a document is returned even when
 * components were skipped.
 */
#include "engine/data/ObjectWriter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeRegistry.h"

namespace Engine {
namespace {

Json Vector(Vector3 v) { return Json::array({v.x, v.y, v.z}); }
Json Vector(Vector2 v) { return Json::array({v.x, v.y}); }

class Writer {
public:
    explicit Writer(WriteContext& context) : _context(context) {}

    // Numbers parents before children, with separate counters: a root with one child gives "o1"
    // and "o2". The prefixes keep objects and components apart, since the context holds both kinds
    // in one map.
    void AssignIds(const GameObject& object) {
        _context.AddId(object, "o" + std::to_string(++_lastObject));
        for (const auto& component : object.components()) {
            _context.AddId(*component, "c" + std::to_string(++_lastComponent));
        }
        const Transform& t = object.transform();
        for (int i = 0; i < t.childCount(); ++i) AssignIds(t.GetChild(i)->gameObject());
    }

    Json Write(const GameObject& object) {
        Json record = Json::object();
        // ReferenceTo gives "#o1" for an object that has an id; dropping the '#' leaves the bare
        // id. AssignIds must have run on the object, or the result need not be such a string.
        record["id"] = _context.ReferenceTo(&object).get<std::string>().substr(1);
        record["name"] = object.name();
        record["active"] = object.activeSelf();
        record["tag"] = object.tag();
        record["layer"] = object.layer();
        const Transform& t = object.transform();
        record["transform"] = Json{{"position", Vector(t.localPosition())},
                                   {"rotation", Vector(t.localEulerAngles())},
                                   {"scale", Vector(t.localScale())}};
        if (const auto* rect = dynamic_cast<const RectTransform*>(&t)) {
            record["rect"] = Json{{"anchorMin", Vector(rect->anchorMin())},
                                  {"anchorMax", Vector(rect->anchorMax())},
                                  {"pivot", Vector(rect->pivot())},
                                  {"sizeDelta", Vector(rect->sizeDelta())},
                                  {"anchoredPosition", Vector(rect->anchoredPosition())}};
        }
        Json components = Json::array();
        for (const auto& component : object.components()) {
            // The transform is already written under "transform" and "rect".
            if (component.get() == &t) continue;
            const TypeInfo* info = TypeRegistry::Instance().FindDynamic(*component);
            if (info == nullptr) {
                _context.Problem("a component of '" + object.name() + "' has an unregistered type and was not copied");
                continue;
            }
            // The cast to void yields the address of the complete object, matching the dynamic
            // type that `info` describes; the Component base may lie at another address inside it.
            Json written = Detail::WriteRecordFields(*info, dynamic_cast<const void*>(component.get()), _context);
            written["type"] = info->name;
            written["id"] = _context.ReferenceTo(component.get()).get<std::string>().substr(1);
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) written["enabled"] = behaviour->enabled();
            components.push_back(std::move(written));
        }
        record["components"] = std::move(components);
        Json children = Json::array();
        for (int i = 0; i < t.childCount(); ++i) children.push_back(Write(t.GetChild(i)->gameObject()));
        record["children"] = std::move(children);
        return record;
    }

private:
    WriteContext& _context;
    int _lastObject = 0;
    int _lastComponent = 0;
};

}  // namespace

Json ObjectWriter::Write(const GameObject& root, WriteContext& context) {
    Writer writer(context);
    writer.AssignIds(root);
    return Json{{"objects", Json::array({writer.Write(root)})}};
}

}  // namespace Engine
