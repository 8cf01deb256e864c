/*
 * Turns build.json into settings in two stages: it reads the keys while gathering problems, then
 * applies the layer names once nothing is wrong. A file that cannot be read or is not an object
 * ends the load before any key is looked at.
 */
#include "engine/scene/BuildSettings.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/ContentFile.h"
#include "engine/data/FieldTraits.h"

namespace Engine {

std::optional<BuildSettings> BuildSettings::Load() {
    const std::string path = "build.json";
    std::string error;
    const std::optional<Json> file = ContentFile::ReadJson(path, error);
    if (!file || !file->is_object()) {
        Log::Error("[BuildSettings] " + (file ? (Assets::ContentRoot() / path).string() + " is not a JSON object"
                                              : (Assets::ContentRoot() / error).string()));
        return std::nullopt;
    }
    const Json& document = *file;
    ReadContext context(path);
    BuildSettings settings;
    // Only a required key is reported when absent; an optional one leaves its default. The type of
    // `out` picks the FieldTraits reader.
    auto read = [&](const char* key, auto& out, bool required) {
        FieldScope scope(context, key);
        const auto value = document.find(key);
        if (value == document.end()) {
            if (required) context.Problem("is missing");
            return;
        }
        FieldTraits<std::decay_t<decltype(out)>>::Read(*value, out, context);
    };
    read("firstScene", settings.firstScene, true);
    read("menuScene", settings.menuScene, false);
    read("activityScenes", settings.activityScenes, false);
    std::vector<std::string> layers;
    read("layers", layers, false);
    if (layers.size() > 32) context.Problem("there are at most 32 layers");
    if (context.HasProblems()) {
        Log::Error("[BuildSettings] " + std::string(ContentError(context.problems()).what()));
        return std::nullopt;
    }
    // The list position is the layer number and an empty name is skipped: ["Ground", "", "Water"]
    // names layers 0 and 2. Layer names outlive this call, so they are set after the checks.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].empty()) LayerMask::SetLayerName(static_cast<int>(i), layers[i]);
    }
    return settings;
}

}  // namespace Engine
