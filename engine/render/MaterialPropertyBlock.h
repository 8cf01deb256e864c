#pragma once

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine {

// Named values for a drawing effect: floats, ints, colours, colour arrays, textures, and each
// texture's offset and scale. Materials keep theirs in one; a renderer's block overrides its
// material's values for that renderer only. Names are interned with Shader::PropertyToID; every
// accessor takes the id or the name.
class MaterialPropertyBlock {
public:
    using Value = std::variant<float, int, Color, std::vector<Color>, Ref<Texture2D>, Vector4>;

    void SetFloat(int id, float value) { Set(id, value); }
    void SetInt(int id, int value) { Set(id, value); }
    void SetColor(int id, Color value) { Set(id, value); }
    void SetColorArray(int id, std::vector<Color> values) { Set(id, std::move(values)); }
    void SetTexture(int id, Texture2D* texture) { Set(id, Ref<Texture2D>(texture)); }
    // Offset and scale of a texture's coordinates: uv * scale + offset.
    void SetTextureOffset(int textureId, Vector2 offset);
    void SetTextureScale(int textureId, Vector2 scale);

    // The stored value; a float property also reads as an int (truncated) and the reverse.
    // Absent properties read as 0, clear, empty, null, offset 0 and scale 1.
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Color GetColor(int id) const;
    std::vector<Color> GetColorArray(int id) const;
    Texture2D* GetTexture(int id) const;
    Vector2 GetTextureOffset(int textureId) const;
    Vector2 GetTextureScale(int textureId) const;

    bool HasProperty(int id) const { return Find(id) != nullptr; }
    // True when the texture's offset or scale was set here.
    bool HasTextureTransform(int textureId) const;
    // The value stored for `id`, or null.
    const Value* Find(int id) const;
    bool isEmpty() const { return _values.empty(); }
    void Clear() { _values.clear(); }

    // Name forms of the above.
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColorArray(std::string_view name, std::vector<Color> values) {
        SetColorArray(Shader::PropertyToID(name), std::move(values));
    }
    void SetTexture(std::string_view name, Texture2D* texture) { SetTexture(Shader::PropertyToID(name), texture); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Texture2D* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

private:
    void Set(int id, Value value);
    Vector4 TextureTransform(int textureId) const;

    std::vector<std::pair<int, Value>> _values;  // few entries: a flat list beats a map
};

}  // namespace Engine
