#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FieldTraitsFwd.h"

namespace Engine {

class Object;

// A sorting layer, by id. Layers draw in the order they are listed (their value); within a layer
// renderers draw by order, then far to near. "Default" always exists with id 0; the other layers
// get ids 1, 2, ... in the order they are listed, so ids stay put when the draw order is changed
// by moving "Default". Process-wide, like the object layer names.
struct SortingLayer {
    int id = 0;

    friend bool operator==(SortingLayer, SortingLayer) = default;

    // Sets the id from an id or a name; an unknown one is refused with an error naming `context`.
    bool Assign(int layerId, const Object* context);
    bool Assign(std::string_view name, const Object* context);

    // The id of the named layer, or -1.
    static int NameToID(std::string_view name);
    // The layer's name, or "" for an unknown id.
    static std::string IDToName(int id);
    // The draw position of the layer ("Default" is 0 unless layers come before it); unknown ids
    // draw as "Default".
    static int GetLayerValueFromID(int id);
    static bool IsValid(int id) { return !IDToName(id).empty(); }

    // Replaces the layers with these names in draw order ("Default" is put first when absent;
    // empty names and repeats are skipped).
    static void SetLayers(const std::vector<std::string>& namesInDrawOrder);
    static std::vector<std::string> layerNames();
    // Reads the "sortingLayers" list of content/build.json when it has one. Logs and keeps the
    // current layers when the list is bad.
    static void LoadFromBuildSettings();
};

// A layer name, or an id number.
template <>
struct FieldTraits<SortingLayer> {
    static void Read(const Json& value, SortingLayer& out, ReadContext& context);
    static Json Write(const SortingLayer& layer, WriteContext& context);
};

}  // namespace Engine
