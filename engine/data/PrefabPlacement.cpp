/*
 * Replaces records that place a prefab by renamed copies of the prefab's root, working on the JSON
 * alone. ExpandAll gathers the placements of a list, and Copy builds each replacement: it reads
 * the prefab, expands the prefab's own placements through ExpandAll, renames ids and references,
 * then lays the placement's keys over the root. As inner prefabs are done first, ids gain a prefix
 * per level: "star" becomes "badge.star", then "card.badge.star". Failures add to one shared list
 * of problems.
 */
#include "engine/data/PrefabPlacement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/ContentFile.h"
#include "engine/data/Json.h"
#include "engine/json/JsonLimits.h"

namespace Engine {
namespace {

// Copy refuses other keys and lays all of these except "prefab" over the root. "components" and
// "children" are absent, so a placement cannot replace those of the prefab.
constexpr std::array kPlacementKeys = {"prefab", "id", "name", "active", "tag", "layer", "transform", "rect"};

bool Places(const Json& record) { return record.is_object() && record.contains("prefab"); }

// Visits the object records of `records` and their descendants, down to the loader's nesting
// limit (deeper ones the loader refuses), with a stack of its own: documents may nest deeply.
template <class J, class Visit>
void ForEachRecord(J& records, const Visit& visit) {
    // The top list counts as depth 1. Records of one list are visited in order, and child lists
    // wait on the stack until that list is done. The stack holds pointers into the document, so
    // `visit` must not add or remove records in a list being walked.
    std::vector<std::pair<J*, std::size_t>> stack{{&records, 1}};
    while (!stack.empty()) {
        auto [list, depth] = stack.back();
        stack.pop_back();
        if (!list->is_array() || depth > JsonLimits::kMaxDepth) continue;
        for (auto& record : *list) {
            if (!record.is_object()) continue;
            visit(record);
            if (const auto children = record.find("children"); children != record.end()) stack.emplace_back(&*children, depth + 1);
        }
    }
}

// Points "#X" and "#X/Component" at the renamed X wherever X is an id of the copy.
void RenameReferences(Json& value, const std::unordered_map<std::string, std::string>& renamed) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() < 2 || text.front() != '#') return;
        const std::size_t slash = text.find('/');
        // For "#star/T" the slash is at 5, so 4 characters after the '#' give "star". If that maps
        // to "first.star", the result is "#first.star/T"; a text such as "#FFAA00" stays unless it
        // equals an id.
        const auto it = renamed.find(text.substr(1, slash == std::string::npos ? std::string::npos : slash - 1));
        if (it != renamed.end()) value = "#" + it->second + (slash == std::string::npos ? "" : text.substr(slash));
    } else if (value.is_structured()) {
        for (Json& item : value) RenameReferences(item, renamed);
    }
}

class Expander {
public:
    explicit Expander(std::vector<std::string>& problems) : _problems(problems) {}

    // Placements have no children, so replacing one leaves the others where they are. A bad one
    // becomes an empty record: the load fails with its problem anyway.
    void ExpandAll(Json& records, const std::string& where, int depth) {
        std::vector<Json*> placements;
        ForEachRecord(records, [&](Json& record) {
            if (Places(record)) placements.push_back(&record);
        });
        for (Json* placement : placements) *placement = Copy(*placement, where, depth).value_or(Json::object());
    }

private:
    // `placement` must have a "prefab" key, which Places has checked: the iterator is used below
    // without a test for its end.
    std::optional<Json> Copy(const Json& placement, const std::string& where, int depth) {
        const auto id = placement.find("id");
        // An id that is not a string counts as missing. The id is required because it becomes the
        // prefix of the copy's other ids.
        const std::string name = id != placement.end() && id->is_string() ? id->get<std::string>() : "";
        const std::string what = where + ": the placement " + (name.empty() ? "without an id" : "'" + name + "'");
        const auto prefab = placement.find("prefab");
        if (!prefab->is_string()) return Fail(what + ": \"prefab\" must be a content path");
        if (name.empty()) return Fail(what + ": a placement needs an \"id\"");
        for (auto key = placement.begin(); key != placement.end(); ++key) {
            if (std::none_of(kPlacementKeys.begin(), kPlacementKeys.end(), [&](const char* k) { return key.key() == k; })) {
                return Fail(what + ": a placement has no key \"" + key.key() + "\"");
            }
        }
        const std::string path = prefab->get<std::string>();
        // Placements of the document itself have depth 0 and each prefab adds one, so depths 0 to
        // 7 are read and 8 is refused. This also ends the recursion when a prefab places itself.
        // The 8 in the message is written out and has to follow kMaxDepth.
        if (depth >= PrefabPlacement::kMaxDepth) return Fail(what + ": prefabs placed deeper than 8 levels");
        std::string error;
        std::optional<Json> document = ContentFile::ReadJson(path, error);
        if (!document) return Fail(what + ": " + error);
        Json* objects = document->is_object() && document->contains("objects") ? &(*document)["objects"] : nullptr;
        if (objects == nullptr || !objects->is_array() || objects->size() != 1 || !(*objects)[0].is_object()) {
            return Fail(what + ": " + path + " must hold exactly one root object");
        }
        // Must come before the renaming, so that ids brought in by inner placements get this
        // placement's prefix too. Passing `path` makes inner problems name the prefab they are in.
        ExpandAll(*objects, path, depth + 1);
        Json root = std::move((*objects)[0]);

        std::unordered_map<std::string, std::string> renamed;
        const auto rootId = root.find("id");
        // Entered first, because the walk below leaves ids already in the map alone. Placing Badge
        // as "first" maps "root" to "first" itself, while "star" becomes "first.star".
        if (rootId != root.end() && rootId->is_string()) renamed[rootId->get<std::string>()] = name;
        Json rootArray = Json::array({std::move(root)});
        // Collects every new id before anything is changed, since a reference may point at a
        // record visited later. An id used twice maps to one new id, so it remains a duplicate.
        ForEachRecord(rootArray, [&](Json& record) {
            const auto recordId = record.find("id");
            if (recordId != record.end() && recordId->is_string() && !renamed.contains(recordId->get<std::string>())) {
                renamed[recordId->get<std::string>()] = name + "." + recordId->get<std::string>();
            }
            if (const auto components = record.find("components"); components != record.end() && components->is_array()) {
                for (Json& component : *components) {
                    const auto componentId = component.is_object() ? component.find("id") : component.end();
                    if (componentId != component.end() && componentId->is_string()) {
                        renamed.emplace(componentId->get<std::string>(), name + "." + componentId->get<std::string>());
                    }
                }
            }
        });
        // Makes the same walk under the same conditions, so at() finds each id it is asked for.
        // References are renamed only in component fields; a record's own "name" or "tag" is not
        // searched.
        ForEachRecord(rootArray, [&](Json& record) {
            if (const auto recordId = record.find("id"); recordId != record.end() && recordId->is_string()) {
                *recordId = renamed.at(recordId->get<std::string>());
            }
            if (const auto components = record.find("components"); components != record.end() && components->is_array()) {
                for (Json& component : *components) {
                    if (!component.is_object()) continue;
                    for (auto field = component.begin(); field != component.end(); ++field) {
                        if (field.key() == "id" && field->is_string()) *field = renamed.at(field->get<std::string>());
                        else if (field.key() != "type") RenameReferences(*field, renamed);
                    }
                }
            }
        });
        Json copy = std::move(rootArray[0]);
        // Comes last so the placement's values win. Each key is replaced whole, not merged: a
        // "transform" with only "position" drops the root's "rotation" and "scale". This also
        // gives an id to a root that had none.
        for (auto key = placement.begin(); key != placement.end(); ++key) {
            if (key.key() != "prefab") copy[key.key()] = *key;
        }
        return copy;
    }

    // Returning nullopt lets Copy record the problem and stop in a single return statement.
    std::nullopt_t Fail(std::string problem) {
        _problems.push_back(std::move(problem));
        return std::nullopt;
    }

    std::vector<std::string>& _problems;
};

}  // namespace

// A document that is not an object or has no "objects" counts as having no placements. The walk
// continues after a hit, so `any` must keep its earlier value.
bool PrefabPlacement::HasPlacements(const Json& document) {
    const auto objects = document.is_object() ? document.find("objects") : document.end();
    bool any = false;
    if (objects != document.end()) ForEachRecord(*objects, [&any](const Json& record) { any = any || Places(record); });
    return any;
}

void PrefabPlacement::Expand(Json& document, const std::string& source, std::vector<std::string>& problems) {
    const auto objects = document.is_object() ? document.find("objects") : document.end();
    if (objects == document.end()) return;
    Expander(problems).ExpandAll(*objects, source, 0);
}

}  // namespace Engine
