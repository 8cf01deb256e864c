/*
 * Converts between JSON and C++ values with the help of the type registry. The record functions
 * walk the registered fields of a type and call each field's own read or write function; the
 * FieldTraits members further down handle vectors, colours, bounds and layer masks. Bad content is
 * noted as a problem in the ReadContext under the current field scope, and reading goes on where
 * it can, so one pass may report several problems. Callers look at the context to learn whether
 * the result is usable.
 */
#include "engine/data/FieldTraits.h"

#include <algorithm>
#include <cctype>

#include "engine/data/TypeRegistry.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/math/ColorUtility.h"

namespace Engine {

namespace Detail {

const TypeRegistry& Registry() { return TypeRegistry::Instance(); }

void ReportKind(ReadContext& context, const char* expected, const Json& value) {
    context.Problem(ExpectedButFound(expected, value, context.inSecret()));
}

// On false `out` may already hold some of the numbers, so callers read into temporaries and assign
// their result only on true.
bool ReadNumbers(const Json& value, float* out, std::size_t count, const char* expected, ReadContext& context) {
    if (!value.is_array() || value.size() != count ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
        ReportKind(context, expected, value);
        return false;
    }
    // Reading a float returns nothing, so failure shows as growth of the problem list. Comparing
    // with the count on entry keeps problems of earlier fields from failing this one.
    const std::size_t before = context.problems().size();
    for (std::size_t i = 0; i < count; ++i) {
        FieldScope item(context, "[" + std::to_string(i) + "]");
        FieldTraits<float>::Read(value[i], out[i], context);
    }
    return context.problems().size() == before;
}

// An integer is taken as it stands, whether or not a name is registered for it; a string must
// equal a registered name exactly, including case.
bool ReadEnum(const Json& value, std::type_index type, long long& out, ReadContext& context) {
    if (value.is_number_integer()) {
        out = value.get<long long>();
        return true;
    }
    const auto* names = Registry().EnumNames(type);
    if (value.is_string() && names != nullptr) {
        for (const auto& [name, number] : *names) {
            if (name == value.get<std::string>()) {
                out = number;
                return true;
            }
        }
        context.Problem("unknown value " + QuotedExcerpt(value.get_ref<const std::string&>()));
        return false;
    }
    ReportKind(context, names != nullptr ? "an enum name or number" : "an integer", value);
    return false;
}

// If several names share a number, the first listed is written. A number without a name is written
// as a number, which ReadEnum accepts.
Json WriteEnum(std::type_index type, long long value) {
    if (const auto* names = Registry().EnumNames(type)) {
        for (const auto& [name, number] : *names) {
            if (number == value) return name;
        }
    }
    return value;
}

// Passing a null context makes a failed lookup silent.
const TypeInfo* RecordInfo(std::type_index type, ReadContext* context) {
    const TypeInfo* info = Registry().Find(type);
    if (info == nullptr && context != nullptr) context->Problem("record type is not registered");
    return info;
}

// Works in two passes: the first fills the fields that appear in the JSON, the second reports keys
// that match no field, such as a misspelt name. A field absent from the JSON keeps the value the
// instance already had.
void ReadRecordFields(const TypeInfo& info, void* instance, const Json& value, ReadContext& context,
                      bool skipTypeMarker) {
    // The owner is kept beside the field because ForEachField supplies it per field, and the read
    // function needs that pointer rather than `instance`.
    struct Bound {
        const FieldInfo* field;
        void* owner;
    };
    std::vector<Bound> fields;
    Registry().ForEachField(info, instance, [&](const FieldInfo& f, void* owner) { fields.push_back({&f, owner}); });
    for (const Bound& bound : fields) {
        auto it = value.find(bound.field->name);
        if (it == value.end()) continue;
        FieldScope scope(context, bound.field->name);
        bound.field->read(bound.owner, *it, context);
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        // The marker has already served to choose the type. For records read without that choice
        // it is reported like other unknown keys.
        if (skipTypeMarker && it.key() == "$type") continue;
        const bool known = std::any_of(fields.begin(), fields.end(), [&](const Bound& b) { return b.field->name == it.key(); });
        if (!known) context.Problem("unknown field " + QuotedExcerpt(it.key()) + " for " + info.name);
    }
}

Json WriteRecordFields(const TypeInfo& info, const void* instance, WriteContext& context) {
    Json object = Json::object();
    // ForEachField takes a mutable pointer since reading uses it too; the cast serves that
    // signature, and the instance is only passed on to the write functions.
    Registry().ForEachField(info, const_cast<void*>(instance), [&](const FieldInfo& f, void* owner) {
        object[f.name] = f.write(owner, context);
    });
    return object;
}

// The early null returns each leave a problem in the context. A non-null result may still have
// fields that failed to read, and as nothing here frees the instance, it passes to the caller.
void* CreatePolymorphic(const Json& value, std::type_index base, ReadContext& context) {
    if (!value.is_object()) {
        ReportKind(context, "an object with \"$type\" or null", value);
        return nullptr;
    }
    const auto marker = value.find("$type");
    if (marker == value.end() || !marker->is_string()) {
        context.Problem("\"$type\" is missing");
        return nullptr;
    }
    const TypeInfo* info = Registry().Find(marker->get<std::string>());
    if (info == nullptr || !info->create || !Registry().IsA(*info, base)) {
        context.Problem(JsonExcerpt(*marker) + " is not a registered type of the field's kind");
        return nullptr;
    }
    // The fields are read while the pointer still addresses the complete object that `info`
    // describes; only then is it converted to the base the field expects.
    void* instance = info->create();
    ReadRecordFields(*info, instance, value, context, true);
    return Registry().Upcast(*info, instance, base);
}

// `complete` has to be the address of the whole object of `dynamicType`, not of a base part,
// because the fields are found from it.
Json WritePolymorphic(const void* complete, std::type_index dynamicType, WriteContext& context) {
    const TypeInfo* info = Registry().Find(dynamicType);
    if (info == nullptr) {
        context.Problem("a polymorphic record of an unregistered type was not written");
        return nullptr;
    }
    Json object = WriteRecordFields(*info, complete, context);
    // This is the name CreatePolymorphic looks up when the record is read back.
    object["$type"] = info->name;
    return object;
}

}  // namespace Detail

void FieldTraits<Vector2Int>::Read(const Json& value, Vector2Int& out, ReadContext& context) {
    // A number written as 1.0 is parsed as floating point, so [1.0, 2] is refused.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer()) {
        return Detail::ReportKind(context, "an array of 2 integers", value);
    }
    out = Vector2Int(value[0].get<int>(), value[1].get<int>());
}

void FieldTraits<Vector3Int>::Read(const Json& value, Vector3Int& out, ReadContext& context) {
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number_integer(); })) {
        return Detail::ReportKind(context, "an array of 3 integers", value);
    }
    out = Vector3Int(value[0].get<int>(), value[1].get<int>(), value[2].get<int>());
}

void FieldTraits<Color>::Read(const Json& value, Color& out, ReadContext& context) {
    if (value.is_string()) {
        if (!ColorUtility::TryParseHtmlString(value.get<std::string>(), out)) {
            context.Problem(JsonExcerpt(value) + " is not a colour");
        }
        return;
    }
    float n[4] = {0, 0, 0, 1};
    // Alpha is preset to 1, so [1, 0, 0] leaves n as {1, 0, 0, 1}, an opaque red. Other lengths,
    // and values that are no array, are checked against 4 and get the message listing the accepted
    // forms.
    const std::size_t count = value.is_array() && value.size() == 3 ? 3 : 4;
    if (Detail::ReadNumbers(value, n, count, "[r, g, b], [r, g, b, a] or \"#RRGGBB\"", context)) {
        out = Color(n[0], n[1], n[2], n[3]);
    }
}

void FieldTraits<Color32>::Read(const Json& value, Color32& out, ReadContext& context) {
    if (value.is_string()) {
        Color parsed;
        if (!ColorUtility::TryParseHtmlString(value.get<std::string>(), parsed)) {
            return context.Problem(JsonExcerpt(value) + " is not a colour");
        }
        out = Color32(parsed);
        return;
    }
    // The range is tested on the wide integer before narrowing, since 256 converted to
    // std::uint8_t would become 0.
    if (!value.is_array() || value.size() != 4 || !std::all_of(value.begin(), value.end(), [](const Json& v) {
            return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 255;
        })) {
        return Detail::ReportKind(context, "an array of 4 integers 0..255", value);
    }
    out = Color32(value[0].get<std::uint8_t>(), value[1].get<std::uint8_t>(), value[2].get<std::uint8_t>(),
                  value[3].get<std::uint8_t>());
}

void FieldTraits<Bounds>::Read(const Json& value, Bounds& out, ReadContext& context) {
    if (!value.is_object() || !value.contains("center") || !value.contains("size")) {
        return Detail::ReportKind(context, "{\"center\": [x, y, z], \"size\": [x, y, z]}", value);
    }
    float center[3], size[3];
    auto read = [&](const char* key, float* out) {
        FieldScope scope(context, key);
        return Detail::ReadNumbers(value[key], out, 3, "an array of 3 numbers", context);
    };
    const bool centerRead = read("center", center);
    // The size is read first in this condition because || would skip it if the failed center came
    // before it; this way problems in both parts are reported.
    if (!read("size", size) || !centerRead) return;
    out = Bounds(Vector3(center[0], center[1], center[2]), Vector3(size[0], size[1], size[2]));
}

// Writes the two keys that Read requires, so the output can be read back.
Json FieldTraits<Bounds>::Write(const Bounds& b, WriteContext&) {
    const Vector3 size = b.size();
    return Json{{"center", Json::array({b.center.x, b.center.y, b.center.z})},
                {"size", Json::array({size.x, size.y, size.z})}};
}

void FieldTraits<LayerMask>::Read(const Json& value, LayerMask& out, ReadContext& context) {
    if (value.is_number_integer()) {
        // The cast keeps the low 32 bits, so 4294967295 and -1 both set all the layers.
        out = LayerMask(static_cast<std::int32_t>(value.get<long long>()));
        return;
    }
    if (!value.is_array()) return Detail::ReportKind(context, "a layer mask number or an array of layer names", value);
    std::uint32_t bits = 0;
    for (const Json& name : value) {
        // An element that is not a string gets -1 and so shares the error path of an unknown name.
        const int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) {
            context.Problem("unknown layer " + JsonExcerpt(name));
            return;
        }
        // Layers 1 and 3 give 2 | 8 = 10, and naming a layer twice changes nothing. The unsigned 1
        // lets layer 31 set the top bit.
        bits |= 1u << layer;
    }
    out = LayerMask(static_cast<std::int32_t>(bits));
}

}  // namespace Engine
