/*
 * Holds test ids and their variants as a list of pairs searched from the front, which keeps
 * insertion order, and converts it to and from a JSON object keyed by the decimal id.
 */
#include "services/analytics/ActiveAbTests.h"

#include <charconv>

#include "engine/json/JsonError.h"

namespace Analytics {

const std::string* ActiveAbTests::Find(std::int32_t id) const {
    for (const auto& [key, variant] : _pairs) {
        // Points into the held pairs, so use it before the map changes.
        if (key == id) return &variant;
    }
    return nullptr;
}

void ActiveAbTests::Set(std::int32_t id, std::string variant) {
    for (auto& [key, held] : _pairs) {
        if (key == id) {
            // Replacing in place keeps the test's position in the stored order.
            held = std::move(variant);
            return;
        }
    }
    Append(id, std::move(variant));
}

Engine::Text::JsonNode ActiveAbTests::ToJson() const {
    Engine::Text::JsonNode object = Engine::Text::JsonNode::object();
    for (const auto& [id, variant] : _pairs) object[std::to_string(id)] = variant;
    return object;
}

ActiveAbTests ActiveAbTests::FromJson(const Engine::Text::JsonNode& object) {
    if (!object.is_object()) throw Engine::Text::JsonError("the stored A/B tests are not a JSON object");
    ActiveAbTests tests;
    for (const auto& [name, value] : object.items()) {
        std::int32_t id = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        // The end check refuses "7a", which would otherwise read as 7.
        if (error != std::errc{} || end != name.data() + name.size()) {
            throw Engine::Text::JsonError("'" + name + "' is not a test id");
        }
        if (!value.is_string()) throw Engine::Text::JsonError("the variant of test " + name + " is not a text");
        // Set and not Append, since "7" and "07" give the same id; the later one wins.
        tests.Set(id, value.get<std::string>());
    }
    return tests;
}

}  // namespace Analytics
