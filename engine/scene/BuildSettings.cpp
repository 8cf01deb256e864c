#include "engine/scene/BuildSettings.h"

#include "engine/core/FileSystem.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/FieldTraits.h"

namespace Engine {

std::optional<BuildSettings> BuildSettings::Load() {
    const std::string path = "build.json";
    const auto text = FileSystem::ReadText(Assets::Resolve(path));
    const Json document = text ? Json::parse(*text, nullptr, false) : Json(Json::value_t::discarded);
    if (!document.is_object()) {
        Log::Error("[BuildSettings] " + (Assets::ContentRoot() / path).string() + (text ? " is not a JSON object" : " cannot be read"));
        return std::nullopt;
    }
    ReadContext context(path);
    BuildSettings settings;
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
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].empty()) LayerMask::SetLayerName(static_cast<int>(i), layers[i]);
    }
    return settings;
}

}  // namespace Engine
