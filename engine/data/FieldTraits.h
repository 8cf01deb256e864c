#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldTraitsFwd.h"
#include "engine/data/Json.h"
#include "engine/data/RefOrRecord.h"
#include "engine/data/SerializationContext.h"
#include "engine/data/TypeInfo.h"
#include "engine/json/JsonKind.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace Engine {

class TypeRegistry;
template <class T>
class TypeBuilder;

// How a field type reads from and writes to content. Specialise it for new field types:
//     static void Read(const Json& value, T& out, ReadContext& context);  // report, keep `out`
//     static Json Write(const T& value, WriteContext& context);
// A type without a specialisation cannot be a serialised field (compile error). The template is
// declared in FieldTraitsFwd.h.

namespace Detail {
void ReportKind(ReadContext& context, const char* expected, const Json& value);
// Reads an array of exactly `count` numbers into `out`; reports and returns false otherwise.
bool ReadNumbers(const Json& value, float* out, std::size_t count, const char* expected, ReadContext& context);
Json WriteNumbers(const float* values, std::size_t count);
bool ReadEnum(const Json& value, std::type_index type, long long& out, ReadContext& context);
Json WriteEnum(std::type_index type, long long value);
const TypeRegistry& Registry();
}  // namespace Detail

template <>
struct FieldTraits<bool> {
    static void Read(const Json& value, bool& out, ReadContext& context) {
        if (!value.is_boolean()) return Detail::ReportKind(context, "a boolean", value);
        out = value.get<bool>();
    }
    static Json Write(bool value, WriteContext&) { return value; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& value, T& out, ReadContext& context) {
        if (!value.is_number_integer()) return Detail::ReportKind(context, "an integer", value);
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (!IntegerInRange(v, max)) return Detail::ReportKind(context, "an integer in range", value);
            out = static_cast<T>(v);
            return;
        }
        const auto v = value.get<std::int64_t>();
        if (!IntegerInRange(v, static_cast<std::int64_t>(std::numeric_limits<T>::min()), max)) {
            return Detail::ReportKind(context, "an integer in range", value);
        }
        out = static_cast<T>(v);
    }
    static Json Write(T value, WriteContext&) { return value; }
};

// Finite numbers within the type's range: content cannot hold what a float cannot.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& value, T& out, ReadContext& context) {
        if (!value.is_number()) return Detail::ReportKind(context, "a number", value);
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            return Detail::ReportKind(context, "a number in range", value);
        }
        out = static_cast<T>(number);
    }
    static Json Write(T value, WriteContext&) { return value; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const Json& value, std::string& out, ReadContext& context) {
        if (!value.is_string()) return Detail::ReportKind(context, "a string", value);
        out = value.get<std::string>();
    }
    static Json Write(const std::string& value, WriteContext&) { return value; }
};

// Enums read from a registered name or from a number.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const Json& value, T& out, ReadContext& context) {
        long long number = 0;
        if (Detail::ReadEnum(value, typeid(T), number, context)) out = static_cast<T>(number);
    }
    static Json Write(T value, WriteContext&) { return Detail::WriteEnum(typeid(T), static_cast<long long>(value)); }
};

namespace Detail {
// Reads [n0, n1, ...] of exactly N numbers and builds the value with make(const float*).
template <std::size_t N, class T, class Make>
void ReadFloats(const Json& value, T& out, ReadContext& context, const Make& make) {
    static constexpr const char* kExpected[] = {"", "", "an array of 2 numbers", "an array of 3 numbers",
                                                "an array of 4 numbers"};
    float numbers[N];
    if (ReadNumbers(value, numbers, N, kExpected[N], context)) out = make(numbers);
}
}  // namespace Detail

template <>
struct FieldTraits<Vector2> {
    static void Read(const Json& value, Vector2& out, ReadContext& context) {
        Detail::ReadFloats<2>(value, out, context, [](const float* n) { return Vector2(n[0], n[1]); });
    }
    static Json Write(const Vector2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldTraits<Vector3> {
    static void Read(const Json& value, Vector3& out, ReadContext& context) {
        Detail::ReadFloats<3>(value, out, context, [](const float* n) { return Vector3(n[0], n[1], n[2]); });
    }
    static Json Write(const Vector3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldTraits<Vector4> {
    static void Read(const Json& value, Vector4& out, ReadContext& context) {
        Detail::ReadFloats<4>(value, out, context, [](const float* n) { return Vector4(n[0], n[1], n[2], n[3]); });
    }
    static Json Write(const Vector4& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct FieldTraits<Quaternion> {
    static void Read(const Json& value, Quaternion& out, ReadContext& context) {
        Detail::ReadFloats<4>(value, out, context, [](const float* n) { return Quaternion(n[0], n[1], n[2], n[3]); });
    }
    static Json Write(const Quaternion& q, WriteContext&) { return Json::array({q.x, q.y, q.z, q.w}); }
};
template <>
struct FieldTraits<Rect> {
    static void Read(const Json& value, Rect& out, ReadContext& context) {
        Detail::ReadFloats<4>(value, out, context, [](const float* n) { return Rect(n[0], n[1], n[2], n[3]); });
    }
    static Json Write(const Rect& r, WriteContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
};
template <>
struct FieldTraits<Vector2Int> {
    static void Read(const Json& value, Vector2Int& out, ReadContext& context);
    static Json Write(const Vector2Int& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldTraits<Vector3Int> {
    static void Read(const Json& value, Vector3Int& out, ReadContext& context);
    static Json Write(const Vector3Int& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
// [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> {
    static void Read(const Json& value, Color& out, ReadContext& context);
    static Json Write(const Color& c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};
// [r, g, b, a] bytes or "#RRGGBBAA".
template <>
struct FieldTraits<Color32> {
    static void Read(const Json& value, Color32& out, ReadContext& context);
    static Json Write(const Color32& c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};
// {"center": [x, y, z], "size": [x, y, z]}.
template <>
struct FieldTraits<Bounds> {
    static void Read(const Json& value, Bounds& out, ReadContext& context);
    static Json Write(const Bounds& b, WriteContext& context);
};
// A number (the bit mask) or an array of layer names.
template <>
struct FieldTraits<LayerMask> {
    static void Read(const Json& value, LayerMask& out, ReadContext& context);
    static Json Write(const LayerMask& m, WriteContext&) { return m.value; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const Json& value, std::vector<T>& out, ReadContext& context) {
        if (!value.is_array()) return Detail::ReportKind(context, "an array", value);
        std::vector<T> items(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            FieldScope scope(context, "[" + std::to_string(i) + "]");
            FieldTraits<T>::Read(value[i], items[i], context);
        }
        out = std::move(items);
    }
    static Json Write(const std::vector<T>& items, WriteContext& context) {
        Json array = Json::array();
        for (const T& item : items) array.push_back(FieldTraits<T>::Write(item, context));
        return array;
    }
};

// References to objects, components (also through an interface) and assets: "#id",
// "#id/Qualified.Type", an asset path, or null.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const Json& value, Ref<T>& out, ReadContext& context) {
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        if (!value.is_string()) return Detail::ReportKind(context, "a reference string or null", value);
        Object* target = context.Resolve(value.get<std::string>(), typeid(T));
        if (target == nullptr) return;
        T* typed = nullptr;
        // "#id" names the object itself for fields that can hold one (GameObject, Object), and its
        // first component of the field's type otherwise.
        if constexpr (!std::is_base_of_v<T, GameObject>) {
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                typed = object->GetComponent<T>();
                if (typed == nullptr) {
                    context.Problem("'" + value.get<std::string>() + "' has no component of the field's type");
                    return;
                }
            }
        }
        if (typed == nullptr) typed = dynamic_cast<T*>(target);
        if (typed == nullptr) {
            context.Problem("'" + value.get<std::string>() + "' is not of the field's type");
            return;
        }
        out = typed;
    }
    static Json Write(const Ref<T>& value, WriteContext& context) {
        return context.ReferenceTo(Detail::AsObject(value.Get()));
    }
};

// Plain records: classes that are not objects and describe themselves with a static Reflect.
template <class T>
concept Record = std::is_class_v<T> && !std::is_base_of_v<Object, T> &&
                 requires(TypeBuilder<T>& builder) { T::Reflect(builder); };

namespace Detail {
void ReadRecordFields(const TypeInfo& info, void* instance, const Json& value, ReadContext& context,
                      bool skipTypeMarker);
Json WriteRecordFields(const TypeInfo& info, const void* instance, WriteContext& context);
const TypeInfo* RecordInfo(std::type_index type, ReadContext* context);
// Reads a polymorphic record: creates the class named by "$type" when it is registered and is
// `base`; returns the instance as a `base` pointer (owned by the caller) or null.
void* CreatePolymorphic(const Json& value, std::type_index base, ReadContext& context);
}  // namespace Detail

template <Record T>
struct FieldTraits<T> {
    static void Read(const Json& value, T& out, ReadContext& context) {
        if (!value.is_object()) return Detail::ReportKind(context, "an object", value);
        if (const TypeInfo* info = Detail::RecordInfo(typeid(T), &context)) {
            Detail::ReadRecordFields(*info, &out, value, context, false);
        }
    }
    static Json Write(const T& value, WriteContext& context) {
        const TypeInfo* info = Detail::RecordInfo(typeid(T), nullptr);
        return info != nullptr ? Detail::WriteRecordFields(*info, &value, context) : Json::object();
    }
};

namespace Detail {
// `complete` is the most-derived object (dynamic_cast<const void*>).
Json WritePolymorphic(const void* complete, std::type_index dynamicType, WriteContext& context);

// Reads and writes a polymorphic record held by an owning pointer (unique or shared).
template <class Pointer, class T>
struct PolymorphicRecordTraits {
    static_assert(std::is_polymorphic_v<T>, "polymorphic record fields need a virtual destructor in T");
    static void Read(const Json& value, Pointer& out, ReadContext& context) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (void* instance = CreatePolymorphic(value, typeid(T), context)) out.reset(static_cast<T*>(instance));
    }
    static Json Write(const Pointer& value, WriteContext& context) {
        if (!value) return nullptr;
        return WritePolymorphic(dynamic_cast<const void*>(value.get()), typeid(*value), context);
    }
};
}  // namespace Detail

// Polymorphic records: null, or an object whose "$type" names a registered subclass of T.
template <class T>
struct FieldTraits<std::unique_ptr<T>> : Detail::PolymorphicRecordTraits<std::unique_ptr<T>, T> {};
// The same for a record that code also holds elsewhere; a copy of the owner reads a record of its own.
template <class T>
struct FieldTraits<std::shared_ptr<T>> : Detail::PolymorphicRecordTraits<std::shared_ptr<T>, T> {};

// A reference string (as for Ref<T>), a polymorphic record of a registered subclass of T
// ({"$type": ...}), or null.
template <class T>
struct FieldTraits<RefOrRecord<T>> {
    static void Read(const Json& value, RefOrRecord<T>& out, ReadContext& context) {
        if (value.is_null()) {
            out = nullptr;
        } else if (value.is_string()) {
            Ref<T> reference;
            FieldTraits<Ref<T>>::Read(value, reference, context);
            if (reference) out = std::move(reference);
        } else if (value.is_object()) {
            std::shared_ptr<T> record;
            FieldTraits<std::shared_ptr<T>>::Read(value, record, context);
            if (record) out = std::move(record);
        } else {
            Detail::ReportKind(context, "a reference string, a record with \"$type\" or null", value);
        }
    }
    static Json Write(const RefOrRecord<T>& value, WriteContext& context) {
        if (value.HoldsRecord()) return FieldTraits<std::shared_ptr<T>>::Write(value.record(), context);
        return FieldTraits<Ref<T>>::Write(value.reference(), context);
    }
};

}  // namespace Engine
