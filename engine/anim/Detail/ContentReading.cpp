#include "engine/anim/Detail/ContentReading.h"

#include <algorithm>

#include "engine/core/FileSystem.h"
#include "engine/data/ContentError.h"

namespace Engine::Animation::Detail {

Json ReadJsonFile(const std::string& path, const std::filesystem::path& file) {
    const auto text = FileSystem::ReadText(file);
    if (!text) throw ContentError({path + ": cannot read the file"});
    Json document = Json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) throw ContentError({path + ": not a JSON object"});
    return document;
}

void CheckKeys(const Json& value, std::initializer_list<std::string_view> known, const char* what,
               ReadContext& context) {
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            context.Problem(std::string("unknown ") + what + " key \"" + it.key() + "\"");
        }
    }
}

bool OpenObject(const Json& value, const char* what, std::initializer_list<std::string_view> known,
                ReadContext& context) {
    if (!value.is_object()) {
        Engine::Detail::ReportKind(context, (std::string("an object (") + what + ")").c_str(), value);
        return false;
    }
    CheckKeys(value, known, what, context);
    return true;
}

}  // namespace Engine::Animation::Detail
