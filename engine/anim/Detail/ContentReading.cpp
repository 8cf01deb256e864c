/*
 * Turns malformed content into a thrown ContentError when a file yields no JSON object, and
 * otherwise into problems noted in the ReadContext, so that reading goes on.
 */
#include "engine/anim/Detail/ContentReading.h"

#include <algorithm>

#include "engine/data/ContentError.h"
#include "engine/data/ContentFile.h"

namespace Engine::Animation::Detail {

Json ReadJsonFile(const std::string& path, const std::filesystem::path& file) {
    std::string error;
    std::optional<Json> document = ContentFile::ReadJson(path, file, error);
    if (!document) throw ContentError({error});
    if (!document->is_object()) throw ContentError({path + ": not a JSON object"});
    // The move is needed: returning `*document` plainly would copy the whole tree out of the
    // optional.
    return std::move(*document);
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
    // Unknown keys are reported but do not make the result false, so the caller still reads the
    // known ones.
    CheckKeys(value, known, what, context);
    return true;
}

}  // namespace Engine::Animation::Detail
