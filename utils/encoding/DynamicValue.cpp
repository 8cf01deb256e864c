#include "utils/encoding/DynamicValue.h"

#include <sstream>

#include "utils/encoding/Detail/Utf.h"
#include "utils/encoding/Record.h"
#include "utils/encoding/RecordType.h"

namespace Utils::Encoding {

std::string_view ToString(ValueKind kind) {
    static constexpr std::string_view names[] = {"Null", "Boolean", "UInt8", "Int8", "Char", "Int16", "UInt16",
        "Int32", "UInt32", "Int64", "UInt64", "Float32", "Float64", "DateTime", "Vector2", "Vector3", "Vector4",
        "Color", "Color32", "Rect", "Quaternion", "Bounds", "Enum", "Text", "Map", "List", "Queue", "Stack",
        "Array", "Record"};
    auto index = static_cast<std::size_t>(kind);
    return index < std::size(names) ? names[index] : "Unknown";
}

DynamicValue DynamicValue::FromUtf8(std::string_view text) { return DynamicValue(Detail::FromUtf8(text)); }

DynamicValue DynamicValue::Queue(DynamicList frontToBack) {
    DynamicValue value;
    value._data.emplace<Detail::QueueItems>(Detail::QueueItems{std::move(frontToBack)});
    return value;
}

DynamicValue DynamicValue::Stack(DynamicList bottomToTop) {
    DynamicValue value;
    value._data.emplace<Detail::StackItems>(Detail::StackItems{std::move(bottomToTop)});
    return value;
}

const DynamicList* DynamicValue::TryItems() const {
    if (auto* list = std::get_if<DynamicList>(&_data)) return list;
    if (auto* queue = std::get_if<Detail::QueueItems>(&_data)) return &queue->items;
    if (auto* stack = std::get_if<Detail::StackItems>(&_data)) return &stack->items;
    return nullptr;
}

DynamicList* DynamicValue::TryItems() {
    return const_cast<DynamicList*>(static_cast<const DynamicValue*>(this)->TryItems());
}

std::string DynamicValue::ToUtf8() const { return Detail::ToUtf8(As<std::u16string>()); }

std::string DynamicValue::ToString() const {
    std::ostringstream out;
    out << Encoding::ToString(kind());
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                out << (value ? " true" : " false");
            } else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t>
                                 || std::is_same_v<T, char16_t>) {
                out << ' ' << int(value);
            } else if constexpr (std::is_arithmetic_v<T>) {
                out << ' ' << value;
            } else if constexpr (std::is_same_v<T, EnumValue>) {
                out << ' ' << value.value;
            } else if constexpr (std::is_same_v<T, std::u16string>) {
                out << " \"" << Detail::ToUtf8(value) << '"';
            } else if constexpr (std::is_same_v<T, DynamicMap>) {
                out << '(' << value.size() << ')';
            } else if (const DynamicList* items = TryItems()) {
                out << '(' << items->size() << ')';
            } else if constexpr (std::is_same_v<T, std::shared_ptr<Record>>) {
                out << ' ' << Detail::ToUtf8(value->type().typeName());
            }
        },
        _data);
    return out.str();
}

bool DynamicValue::operator==(const DynamicValue& other) const {
    if (_data.index() != other._data.index()) return false;
    if (auto* record = std::get_if<std::shared_ptr<Record>>(&_data)) {
        const auto& otherRecord = std::get<std::shared_ptr<Record>>(other._data);
        if (!*record || !otherRecord) return *record == otherRecord;
        return (*record)->Equals(*otherRecord);
    }
    return _data == other._data;
}

void DynamicValue::ThrowKindError(ValueKind expected) const {
    throw ValueKindError("expected a value of kind " + std::string(Encoding::ToString(expected)) + ", found "
                         + ToString());
}

}  // namespace Utils::Encoding
