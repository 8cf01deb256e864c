/*
 * Builds suspended object trees from a JSON document in two passes, then lets them come alive
 * together. The first pass creates the objects with their components and registers their ids; the
 * second fills in settings and fields, so a reference may name something that stands later in the
 * document. Both passes report into one ReadContext and carry on, so a single load can list many
 * problems. If there are any, the suspended roots are discarded and the load throws; otherwise the
 * world resumes them.
 */
#include "engine/data/ObjectLoader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/data/ContentError.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/PrefabPlacement.h"
#include "engine/json/JsonLimits.h"
#include "engine/data/TypeRegistry.h"
#include "engine/json/JsonExcerpt.h"

namespace Engine {
namespace {

// A key missing from these lists is reported as a problem, which fails the load. Code that reads a
// new key needs it added here too.
constexpr std::array kObjectKeys = {"id", "name", "active", "tag", "layer", "transform", "rect", "components", "children"};
constexpr std::array kTransformKeys = {"position", "rotation", "scale"};
constexpr std::array kRectKeys = {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"};

template <std::size_t N>
void CheckKeys(const Json& record, const std::array<const char*, N>& allowed, std::string_view what,
               ReadContext& context) {
    // Iterating with key() needs a JSON object, so callers check the kind of `record` first.
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* key) { return it.key() == key; })) {
            context.Problem("unknown " + std::string(what) + " key " + QuotedExcerpt(it.key()));
        }
    }
}

// The record's name; a name that is not a string is reported by the loader.
std::string NameOf(const Json& record) {
    // The fallback covers a missing name as well as one of the wrong kind, so an object can be
    // created and described in either case.
    const auto name = record.find("name");
    return name != record.end() && name->is_string() ? name->get<std::string>() : "GameObject";
}

// Labels a record in problem messages: {"name": "Door", "id": "d1"} gives 'Door' (id d1), and a
// record with neither gives 'GameObject'.
std::string Describe(const Json& record) {
    std::string text = "'" + NameOf(record) + "'";
    if (const auto id = record.find("id"); id != record.end() && id->is_string()) text += " (id " + id->get<std::string>() + ")";
    return text;
}

// One object record and what phase 1 made of it.
struct Pending {
    // Points into the document being loaded, which must therefore stay alive and unchanged until
    // the second pass is over.
    const Json* record;
    GameObject* object;
    // Holds just the records that produced a component; rejected ones were already reported and
    // are not read again.
    std::vector<std::pair<const Json*, Component*>> components;
};

// Holds the state of one load. The roots and pending records are not cleared afterwards, so each
// load needs a new instance.
class Loader {
public:
    Loader(World::LoaderKey key, const ObjectLoader::Options& options)
        : _key(key), _options(options), _context(options.source) {
        if (options.allowLiveReferences) _context.AllowLiveReferences();
    }

    std::vector<GameObject*> Run(const Json& given) {
        const Json& document = WithPrefabsPlaced(given);
        // For a document that is not an object, end() stands in for the lookup, so the next test
        // rejects that case together with a missing "objects".
        const auto objects = document.is_object() ? document.find("objects") : document.end();
        if (objects == document.end() || !objects->is_array()) {
            _context.Problem("expected {\"objects\": [...]}");
            // Throws, since a problem was just added; the loops below rely on `objects` being a
            // valid array.
            _context.ThrowIfProblems();
        }
        // First pass: all trees are created before any field is read. A root record that is not an
        // object yields null and is left out of the roots.
        for (const Json& record : *objects) {
            if (GameObject* root = CreateTree(record, _options.parent)) _roots.push_back(root);
        }
        // Second pass, in creation order, so a parent's settings are applied before those of its
        // children.
        for (const Pending& pending : _pending) Read(pending);
        // Covers problems from placement expansion and both passes. The discard has to come before
        // the throw, which leaves this function and would otherwise strand the suspended objects.
        if (_context.HasProblems()) {
            World::Current().DiscardSuspended(_key, _roots);
            _context.ThrowIfProblems();
        }
        // The hook sees objects whose fields are filled in but which have not been resumed yet; an
        // empty hook is skipped.
        if (_options.beforeLifecycle) _options.beforeLifecycle();
        World::Current().ResumeLoaded(_key, _roots);
        return _roots;
    }

private:
    // The document itself, or a copy of it with its prefab placements expanded.
    const Json& WithPrefabsPlaced(const Json& document) {
        if (!PrefabPlacement::HasPlacements(document)) return document;
        // Expansion edits the document in place, so it works on a copy. The copy lives in a member
        // because pending records keep pointers into it until the load ends.
        _expanded = document;
        std::vector<std::string> problems;
        PrefabPlacement::Expand(*_expanded, _options.source, problems);
        // Expansion runs before any object exists, so its problems are reported without an object
        // label.
        _context.SetObject("");
        for (std::string& problem : problems) _context.Problem(std::move(problem));
        return *_expanded;
    }

    // Creates the record's object and its descendants in document order, parents first, walking
    // "children" with a stack of its own so that deep trees need no native frame per level.
    GameObject* CreateTree(const Json& rootRecord, Transform* rootParent) {
        struct Next {
            const Json* record;
            Transform* parent;
            std::size_t depth;
        };
        // The root counts as depth 1, and each child is one deeper than its parent.
        std::vector<Next> stack{{&rootRecord, rootParent, 1}};
        GameObject* root = nullptr;
        while (!stack.empty()) {
            const Next next = stack.back();
            stack.pop_back();
            GameObject* object = Create(*next.record, next.parent);
            // Identified by address: the root record is popped first, and its result, possibly
            // null, becomes the return value.
            if (next.record == &rootRecord) root = object;
            // Without an object there is no transform to parent to, so the children of a rejected
            // record are not visited.
            if (object == nullptr) continue;
            const auto children = next.record->find("children");
            if (children == next.record->end()) continue;
            if (!children->is_array()) {
                _context.Problem("\"children\" must be an array");
            } else if (next.depth >= JsonLimits::kMaxDepth && !children->empty()) {
                _context.Problem("\"children\" nest deeper than " + std::to_string(JsonLimits::kMaxDepth) + " levels");
            } else {
                // Pushed in reverse so that the first child is popped first. For children A and B,
                // where A has a child C, the stack gives A, C, B, which is document order.
                for (auto child = children->rbegin(); child != children->rend(); ++child) {
                    stack.push_back({&*child, &object->transform(), next.depth + 1});
                }
            }
        }
        return root;
    }

    // One object and its components, without its children.
    GameObject* Create(const Json& record, Transform* parent) {
        if (!record.is_object()) {
            _context.SetObject("");
            _context.Problem("expected an object record, found " + std::string(DescribeJsonKind(record)));
            return nullptr;
        }
        // Set before anything is checked, so that the problems below carry this record's name.
        _context.SetObject(Describe(record));
        _context.SetComponent("");
        CheckKeys(record, kObjectKeys, "object", _context);
        if (const auto name = record.find("name"); name != record.end() && !name->is_string()) {
            FieldScope scope(_context, "name");
            Detail::ReportKind(_context, "a string", *name);
        }
        // The mere presence of "rect" decides which kind of transform the object gets.
        // ReadObjectSettings casts to RectTransform on the same condition, so the two tests must
        // stay in step.
        const bool rect = record.contains("rect");
        GameObject* object =
            World::Current().CreateSuspended(_key, NameOf(record), parent, rect, _options.scene);
        // Ids are registered in this pass so that the whole document's ids are known when
        // references are resolved in the next.
        if (const auto id = record.find("id"); id != record.end()) {
            if (id->is_string()) _context.AddId(id->get<std::string>(), *object);
            else _context.Problem("\"id\" must be a string");
        }
        Pending pending{&record, object, {}};
        if (const auto components = record.find("components"); components != record.end()) {
            if (!components->is_array()) _context.Problem("\"components\" must be an array");
            else for (const Json& component : *components) CreateComponent(component, *object, pending);
        }
        _pending.push_back(std::move(pending));
        return object;
    }

    void CreateComponent(const Json& record, GameObject& object, Pending& pending) {
        // A record that is not an object takes end() here, so one test covers it along with a
        // missing "type".
        const auto type = record.is_object() ? record.find("type") : record.end();
        if (type == record.end() || !type->is_string()) {
            _context.Problem("a component record needs a \"type\" string");
            return;
        }
        const std::string typeName = type->get<std::string>();
        const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
        std::unique_ptr<Component> component = info != nullptr ? TypeRegistry::Instance().Create<Component>(*info) : nullptr;
        // The object already has its transform from creation, so a Transform or a subclass is
        // refused as a component, with the same message as an unregistered name.
        if (component == nullptr || dynamic_cast<Transform*>(component.get()) != nullptr) {
            _context.Problem("unknown component type " + QuotedExcerpt(typeName));
            return;
        }
        // The object takes ownership; the raw pointer that comes back is kept for the second pass.
        Component* added = object.AddComponent(std::move(component));
        // Component ids go into the same context as object ids, so a reference can name a
        // component directly.
        if (const auto id = record.find("id"); id != record.end() && id->is_string()) _context.AddId(id->get<std::string>(), *added);
        pending.components.emplace_back(&record, added);
    }

    void Read(const Pending& pending) {
        const Json& record = *pending.record;
        GameObject& object = *pending.object;
        _context.SetObject(Describe(record));
        _context.SetComponent("");
        ReadObjectSettings(record, object);
        for (const auto& [componentRecord, component] : pending.components) {
            // The component was created from the registry in the first pass, so its type is
            // expected to be found there.
            const TypeInfo& info = *TypeRegistry::Instance().FindDynamic(*component);
            _context.SetComponent(info.name);
            // Works on a copy because the keys handled here are removed, leaving the reflected
            // fields; the document itself must not change.
            Json fields = *componentRecord;
            fields.erase("type");
            fields.erase("id");
            if (const auto enabled = fields.find("enabled"); enabled != fields.end()) {
                auto* behaviour = dynamic_cast<Behaviour*>(component);
                // Stays true if the value cannot be read; the reported problem then discards the
                // object anyway.
                bool value = true;
                FieldScope scope(_context, "enabled");
                if (behaviour == nullptr) _context.Problem("only behaviours can be disabled");
                else FieldTraits<bool>::Read(*enabled, value, _context);
                if (behaviour != nullptr) behaviour->SetEnabled(value);
                // Erased last, since the iterator is read from above and erasing invalidates it.
                fields.erase(enabled);
            }
            // The cast to void* gives the address of the most-derived object, which is what `info`
            // describes. A Component pointer could differ from it in a class with several bases.
            Detail::ReadRecordFields(info, dynamic_cast<void*>(component), fields, _context, false);
        }
    }

    // Absent keys leave what the new object started with. "active" and "tag" are set even when
    // reading fails, to true and an empty string, but the problem reported then makes Run discard
    // the object.
    void ReadObjectSettings(const Json& record, GameObject& object) {
        if (const auto active = record.find("active"); active != record.end()) {
            bool value = true;
            FieldScope scope(_context, "active");
            FieldTraits<bool>::Read(*active, value, _context);
            object.SetActive(value);
        }
        if (const auto tag = record.find("tag"); tag != record.end()) {
            std::string value;
            FieldScope scope(_context, "tag");
            FieldTraits<std::string>::Read(*tag, value, _context);
            object.SetTag(value);
        }
        if (const auto layer = record.find("layer"); layer != record.end()) ReadLayer(*layer, object);
        if (const auto transform = record.find("transform"); transform != record.end()) {
            ReadTransform(*transform, object.transform());
        }
        if (const auto rect = record.find("rect"); rect != record.end()) {
            // The cast holds because Create asked for a RectTransform when it saw the same key.
            ReadRect(*rect, static_cast<RectTransform&>(object.transform()));
        }
    }

    void ReadLayer(const Json& value, GameObject& object) {
        FieldScope scope(_context, "layer");
        // A value that is neither a string nor an integer leaves -1, so the range test below also
        // reports wrong kinds.
        int layer = -1;
        if (value.is_string()) layer = LayerMask::NameToLayer(value.get<std::string>());
        else if (value.is_number_integer()) layer = value.get<int>();
        if (layer < 0 || layer > 31) return _context.Problem("expected a layer name or a number 0..31, found " + JsonExcerpt(value));
        object.SetLayer(layer);
    }

    // Position and scale take 2 or 3 numbers (z defaults to 0 and 1); rotation takes Euler
    // degrees [x, y, z] or one number, the angle about z.
    void ReadTransform(const Json& value, Transform& transform) {
        FieldScope scope(_context, "transform");
        if (!value.is_object()) return Detail::ReportKind(_context, "an object", value);
        CheckKeys(value, kTransformKeys, "transform", _context);
        Vector3 position = transform.localPosition();
        // Replaces the whole vector or nothing: with the key absent or malformed, the current
        // local position stays.
        if (ReadVector(value, "position", 0.f, position)) transform.SetLocalPosition(position);
        if (const auto rotation = value.find("rotation"); rotation != value.end()) {
            FieldScope inner(_context, "rotation");
            if (rotation->is_number()) {
                float angle = 0;
                FieldTraits<float>::Read(*rotation, angle, _context);
                // A rotation of 90 becomes (0, 0, 90), the usual turn within the XY plane.
                transform.SetLocalEulerAngles(Vector3(0, 0, angle));
            } else {
                Vector3 euler;
                FieldTraits<Vector3>::Read(*rotation, euler, _context);
                transform.SetLocalEulerAngles(euler);
            }
        }
        Vector3 scale = transform.localScale();
        // A single number scales all three axes, z included: 2 gives (2, 2, 2), whereas [2, 2]
        // goes through ReadVector and gives (2, 2, 1).
        if (const auto uniform = value.find("scale"); uniform != value.end() && uniform->is_number()) {
            FieldScope inner(_context, "scale");
            float s = 1;
            FieldTraits<float>::Read(*uniform, s, _context);
            transform.SetLocalScale(Vector3(s, s, s));
        } else if (ReadVector(value, "scale", 1.f, scale)) {
            transform.SetLocalScale(scale);
        }
    }

    // Returns false both when the key is absent, which is no problem, and when its value is
    // malformed, which is reported; `out` is untouched in both cases.
    bool ReadVector(const Json& record, const char* key, float defaultZ, Vector3& out) {
        const auto value = record.find(key);
        if (value == record.end()) return false;
        FieldScope scope(_context, key);
        float n[3] = {0, 0, defaultZ};
        // Anything but a two-element array is read as three numbers, so wrong kinds and lengths
        // are reported by ReadNumbers. With [4, 5] just two slots are written and n[2] keeps
        // defaultZ.
        const std::size_t count = value->is_array() && value->size() == 2 ? 2 : 3;
        if (!Detail::ReadNumbers(*value, n, count, "an array of 2 or 3 numbers", _context)) return false;
        out = Vector3(n[0], n[1], n[2]);
        return true;
    }

    void ReadRect(const Json& value, RectTransform& rect) {
        FieldScope scope(_context, "rect");
        if (!value.is_object()) return Detail::ReportKind(_context, "an object", value);
        CheckKeys(value, kRectKeys, "rect", _context);
        auto read = [&](const char* key, auto apply) {
            const auto field = value.find(key);
            if (field == value.end()) return;
            FieldScope inner(_context, key);
            Vector2 v;
            // The field's Read returns nothing, so an unchanged problem count is how success is
            // recognised; a malformed value is then not applied.
            const std::size_t before = _context.problems().size();
            FieldTraits<Vector2>::Read(*field, v, _context);
            if (_context.problems().size() == before) apply(v);
        };
        read("anchorMin", [&](Vector2 v) { rect.SetAnchorMin(v); });
        read("anchorMax", [&](Vector2 v) { rect.SetAnchorMax(v); });
        read("pivot", [&](Vector2 v) { rect.SetPivot(v); });
        read("sizeDelta", [&](Vector2 v) { rect.SetSizeDelta(v); });
        // Applied after the anchors, pivot, size and any "transform" values. A position written
        // into the snapshot would be overridden here, which is why Instantiate places rect copies
        // after loading.
        read("anchoredPosition", [&](Vector2 v) { rect.SetAnchoredPosition(v); });
    }

    World::LoaderKey _key;
    // A reference, not a copy: the options must outlive the loader. Load satisfies this by running
    // a temporary Loader within its own call.
    const ObjectLoader::Options& _options;
    // Shared by both passes: ids added during creation are resolved from it during reading, and
    // problems accumulate in it.
    ReadContext _context;
    std::optional<Json> _expanded;
    std::vector<Pending> _pending;
    std::vector<GameObject*> _roots;
};

}  // namespace

// The returned pointers are not owned by the caller's vector; the objects belong to the world and
// have been resumed by the time this returns.
std::vector<GameObject*> ObjectLoader::Load(const Json& document, const Options& options) {
    return Loader(World::LoaderKey(), options).Run(document);
}

}  // namespace Engine
