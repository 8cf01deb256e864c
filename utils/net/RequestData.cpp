/*
 * Turns a request envelope into a JSON object whose id is the Unix second at the moment of
 * writing, and refuses to read such an envelope back.
 */
#include "utils/net/RequestData.h"

#include <chrono>

#include "utils/extensions/DateTimeExtension.h"
#include "utils/net/Detail/HashtableJson.h"

namespace Utils {

std::int64_t RequestData::Id() const {
    return Extensions::DateTimeExtension::UnixTime(std::chrono::system_clock::now());
}

}  // namespace Utils

namespace Engine::Text {

bool JsonTraits<Utils::RequestData>::Read(const JsonNode&, Utils::RequestData&, JsonReadContext& context) {
    return context.Fail("a request envelope is only written");
}

JsonNode JsonTraits<Utils::RequestData>::Write(const Utils::RequestData& value) {
    JsonNode object = JsonNode::object();
    // Members are added in the order they must have in the text, which the envelope test compares
    // literally.
    object["JsonRpc"] = value.JsonRpc();
    object["Id"] = value.Id();
    object["Params"] = Utils::Detail::ToJson(value.Params);
    return object;
}

}  // namespace Engine::Text
