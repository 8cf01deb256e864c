#pragma once

#include <string>

#include "engine/data/FieldTraits.h"

namespace Engine {

// Names an addressable asset by its key in the catalogue. In content: the key as a string, or
// null for none.
struct AssetReference {
    std::string key;

    const std::string& RuntimeKey() const { return key; }
    bool RuntimeKeyIsValid() const { return !key.empty(); }
    bool operator==(const AssetReference&) const = default;
};

template <>
struct FieldTraits<AssetReference> {
    static void Read(const Json& value, AssetReference& out, ReadContext& context) {
        if (value.is_null()) {
            out.key.clear();
            return;
        }
        if (!value.is_string()) return Detail::ReportKind(context, "an addressable key string or null", value);
        out.key = value.get<std::string>();
    }
    static Json Write(const AssetReference& value, WriteContext&) {
        return value.key.empty() ? Json(nullptr) : Json(value.key);
    }
};

}  // namespace Engine
