#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonContext.h"

namespace Analytics {

// Test id to the variant this install takes part in, in insertion order.
class ActiveAbTests {
public:
    using Pair = std::pair<std::int32_t, std::string>;

    ActiveAbTests() = default;
    explicit ActiveAbTests(std::vector<Pair> pairs) : _pairs(std::move(pairs)) {}

    bool Contains(std::int32_t id) const { return Find(id) != nullptr; }
    // The variant of `id`, or nothing when the map lacks it.
    const std::string* Find(std::int32_t id) const;
    // Appends the pair; the id must be new.
    void Append(std::int32_t id, std::string variant) { _pairs.emplace_back(id, std::move(variant)); }
    // Replaces the variant of `id` in place, or appends the pair when the id is new.
    void Set(std::int32_t id, std::string variant);

    const std::vector<Pair>& Pairs() const { return _pairs; }
    bool operator==(const ActiveAbTests&) const = default;

    // One JSON object: each member's name the id in decimal, its value the variant, in map order.
    Engine::Text::JsonNode ToJson() const;
    // Reads that object; throws Engine::Text::JsonError when the value is not such an object.
    static ActiveAbTests FromJson(const Engine::Text::JsonNode& object);

private:
    std::vector<Pair> _pairs;
};

}  // namespace Analytics
