/*
 * Keeps shader property values as a list of ids and typed values, searched from the front. Setting
 * replaces whatever an id held, even of another type, and the getters fall back to a default when
 * the id is missing or holds a type they can't read. A texture's scale and offset share one vector
 * under a second id derived from the texture's name.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {
namespace {

// The id under which a texture's offset and scale are kept: (scale.x, scale.y, offset.x, offset.y).
int TransformId(int textureId) { return Shader::PropertyToID(Shader::IDToProperty(textureId) + "_ST"); }

}  // namespace

// Overwrites in place, so an id keeps its position and gets no second entry.
void MaterialPropertyBlock::Set(int id, Value value) {
    for (auto& [key, stored] : _values) {
        if (key == id) {
            stored = std::move(value);
            return;
        }
    }
    _values.emplace_back(id, std::move(value));
}

// The pointer refers into the list, and adding a property may move it, so use it before the next
// Set.
const MaterialPropertyBlock::Value* MaterialPropertyBlock::Find(int id) const {
    for (const auto& [key, value] : _values) {
        if (key == id) return &value;
    }
    return nullptr;
}

namespace {

// A float or int property read as T (ints and floats stand in for each other).
template <class T>
T NumberOf(const MaterialPropertyBlock::Value* value) {
    // A missing property or one of another type reads as 0. A float read as an int loses its
    // fraction: 2.9 becomes 2.
    if (value == nullptr) return T{};
    if (const auto* f = std::get_if<float>(value)) return static_cast<T>(*f);
    if (const auto* i = std::get_if<int>(value)) return static_cast<T>(*i);
    return T{};
}

}  // namespace

float MaterialPropertyBlock::GetFloat(int id) const { return NumberOf<float>(Find(id)); }
int MaterialPropertyBlock::GetInt(int id) const { return NumberOf<int>(Find(id)); }

// The default is transparent, not white.
Color MaterialPropertyBlock::GetColor(int id) const {
    const Value* value = Find(id);
    const auto* color = value != nullptr ? std::get_if<Color>(value) : nullptr;
    return color != nullptr ? *color : Color::clear;
}

// Returns a copy, so changing it doesn't change the block.
std::vector<Color> MaterialPropertyBlock::GetColorArray(int id) const {
    const Value* value = Find(id);
    const auto* colors = value != nullptr ? std::get_if<std::vector<Color>>(value) : nullptr;
    return colors != nullptr ? *colors : std::vector<Color>();
}

Texture2D* MaterialPropertyBlock::GetTexture(int id) const {
    const Value* value = Find(id);
    const auto* texture = value != nullptr ? std::get_if<Ref<Texture2D>>(value) : nullptr;
    return texture != nullptr ? texture->Get() : nullptr;
}

// Tells a transform that was set, even to the default values, from one that never was.
bool MaterialPropertyBlock::HasTextureTransform(int textureId) const { return HasProperty(TransformId(textureId)); }

// The default means a scale of 1 and an offset of 0, which leaves coordinates unchanged.
Vector4 MaterialPropertyBlock::TextureTransform(int textureId) const {
    const Value* value = Find(TransformId(textureId));
    const auto* transform = value != nullptr ? std::get_if<Vector4>(value) : nullptr;
    return transform != nullptr ? *transform : Vector4(1, 1, 0, 0);
}

// Reads the stored vector first to keep the scale: an offset of (0.5, 0) on a texture without a
// transform stores (1, 1, 0.5, 0).
void MaterialPropertyBlock::SetTextureOffset(int textureId, Vector2 offset) {
    const Vector4 t = TextureTransform(textureId);
    Set(TransformId(textureId), Vector4(t.x, t.y, offset.x, offset.y));
}

// Keeps the offset in z and w, so scale and offset can be set in either order.
void MaterialPropertyBlock::SetTextureScale(int textureId, Vector2 scale) {
    const Vector4 t = TextureTransform(textureId);
    Set(TransformId(textureId), Vector4(scale.x, scale.y, t.z, t.w));
}

Vector2 MaterialPropertyBlock::GetTextureOffset(int textureId) const {
    const Vector4 t = TextureTransform(textureId);
    return {t.z, t.w};
}

Vector2 MaterialPropertyBlock::GetTextureScale(int textureId) const {
    const Vector4 t = TextureTransform(textureId);
    return {t.x, t.y};
}

}  // namespace Engine
