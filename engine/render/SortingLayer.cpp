/*
 * Keeps the process-wide list of sorting layers and translates between names, ids and draw
 * positions. A layer's place in the list is its draw position, while its id is what renderers
 * store. SetLayers replaces the list as a whole, and the build settings feed it. Assigning or
 * reading a layer checks it against the current list and leaves the old value in place when it is
 * unknown.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ContentFile.h"
#include "engine/data/FieldTraits.h"

namespace Engine {
namespace {

struct Layer {
    std::string name;
    int id;
};

// Starts with "Default", so id 0 resolves even before SetLayers is called.
std::vector<Layer>& Layers() {
    static std::vector<Layer> layers{{"Default", 0}};
    return layers;
}

const Layer* FindById(int id) {
    for (const Layer& layer : Layers()) {
        if (layer.id == id) return &layer;
    }
    return nullptr;
}

}  // namespace

int SortingLayer::NameToID(std::string_view name) {
    for (const Layer& layer : Layers()) {
        if (layer.name == name) return layer.id;
    }
    return -1;
}

std::string SortingLayer::IDToName(int id) {
    const Layer* layer = FindById(id);
    return layer != nullptr ? layer->name : std::string();
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) return static_cast<int>(i);
    }
    // Cannot recurse further, because the list always has an entry with id 0.
    return GetLayerValueFromID(0);
}

// For {"Background", "Default", "Foreground"} the ids are 1, 0 and 2. Adding a name ahead of
// others shifts their ids, so an id kept as a number may then mean another layer.
void SortingLayer::SetLayers(const std::vector<std::string>& namesInDrawOrder) {
    std::vector<Layer> layers;
    int nextId = 1;
    for (const std::string& name : namesInDrawOrder) {
        // Skipped names use up no id. An empty name must stay out because IsValid takes an empty
        // name to mean an unknown id.
        if (name.empty() || std::any_of(layers.begin(), layers.end(), [&](const Layer& l) { return l.name == name; })) {
            continue;
        }
        layers.push_back({name, name == "Default" ? 0 : nextId++});
    }
    // Also covers an empty list, which becomes "Default" alone.
    if (std::none_of(layers.begin(), layers.end(), [](const Layer& l) { return l.id == 0; })) {
        layers.insert(layers.begin(), Layer{"Default", 0});
    }
    Layers() = std::move(layers);
}

std::vector<std::string> SortingLayer::layerNames() {
    std::vector<std::string> names;
    for (const Layer& layer : Layers()) names.push_back(layer.name);
    return names;
}

void SortingLayer::LoadFromBuildSettings() {
    std::string error;
    // An unreadable file becomes a null value, which the next line turns into an early return with
    // the layers unchanged.
    const Json document = ContentFile::ReadJson("build.json", error).value_or(Json());  // the build settings report a damaged file
    if (!document.is_object() || !document.contains("sortingLayers")) return;
    ReadContext context("build.json");
    FieldScope scope(context, "sortingLayers");
    std::vector<std::string> names;
    FieldTraits<std::vector<std::string>>::Read(document["sortingLayers"], names, context);
    // One bad entry rejects the whole list, so the layers are not replaced by a partial one.
    if (context.HasProblems()) {
        for (const std::string& problem : context.problems()) Log::Error("[SortingLayer] " + problem);
        return;
    }
    SetLayers(names);
}

bool SortingLayer::Assign(int layerId, const Object* context) {
    if (!IsValid(layerId)) {
        Log::Error("[SortingLayer] no sorting layer has the id " + std::to_string(layerId), context);
        return false;
    }
    id = layerId;
    return true;
}

bool SortingLayer::Assign(std::string_view name, const Object* context) {
    const int layerId = NameToID(name);
    if (layerId < 0) {
        Log::Error("[SortingLayer] unknown sorting layer \"" + std::string(name) + "\"", context);
        return false;
    }
    id = layerId;
    return true;
}

// Writes the name rather than the id, so saved data still finds its layer when ids shift.
Json FieldTraits<SortingLayer>::Write(const SortingLayer& layer, WriteContext&) { return SortingLayer::IDToName(layer.id); }

// Takes an integer id or a name. Each failure reports a problem and returns before out is changed.
void FieldTraits<SortingLayer>::Read(const Json& value, SortingLayer& out, ReadContext& context) {
    if (value.is_number_integer()) {
        const int id = value.get<int>();
        if (!SortingLayer::IsValid(id)) return context.Problem("no sorting layer has the id " + std::to_string(id));
        out.id = id;
        return;
    }
    if (!value.is_string()) return Detail::ReportKind(context, "a sorting layer name or id", value);
    const int id = SortingLayer::NameToID(value.get<std::string>());
    if (id < 0) return context.Problem("unknown sorting layer \"" + value.get<std::string>() + "\"");
    out.id = id;
}

}  // namespace Engine
