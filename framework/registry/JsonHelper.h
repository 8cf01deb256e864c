#pragma once

#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/Json.h"
#include "engine/data/SerializationContext.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonLimits.h"
#include "framework/registry/Detail/TypeNames.h"

namespace Quen::SimpleIoC {

// JSON arrays wrapped in an object with the single member "Items": {"Items":[...]}. Items are any
// field type of the engine's content format (scalars, strings, maths types, registered records).
class JsonHelper {
public:
    template <class T>
    static std::string ToJson(std::span<const T> items) {
        Engine::WriteContext context(false);
        Engine::Json array = Engine::Json::array();
        for (const T& item : items) array.push_back(Engine::FieldTraits<T>::Write(item, context));
        return Engine::Json{{"Items", std::move(array)}}.dump();
    }

    // The items of `json`; an empty list, after the error "Failed to deserialize object: ..."
    // naming the text (its first characters) and the item type, when the text is not that shape
    // or nests deeper than the JSON limit.
    template <class T>
    static std::vector<T> FromJson(const std::string& json) {
        std::string reason;
        const Engine::Json document = Engine::ParseJson<Engine::Json>(json, reason).value_or(Engine::Json());
        std::vector<T> items;
        if (document.is_object() && document.contains("Items")) {
            Engine::ReadContext context("JsonHelper");
            Engine::FieldTraits<std::vector<T>>::Read(document["Items"], items, context);
            if (!context.HasProblems()) return items;
        }
        Engine::Log::Error("Failed to deserialize object: '" + Engine::CutText(json) + "' type " +
                           Detail::FullName(typeid(T)) + (reason.empty() ? "" : " (" + reason + ")"));
        return {};
    }
};

}  // namespace Quen::SimpleIoC
