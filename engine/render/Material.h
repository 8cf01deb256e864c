#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

namespace Engine {

template <class T>
class TypeBuilder;

// A shader with values for its named properties (see ShaderEffect for what each effect reads).
// `_Color` starts white. Content gives a material as a data asset:
//     {"$type": "Engine.Material", "shader": "shaders/Mask.asset.json",
//      "floats": [{"name": "_MaskValue", "value": 0}], "colors": [{"name": "_Color", "value": "#FFFFFF"}],
//      "textures": [{"name": "_MaskTex", "texture": "sprites/mask.png", "offset": [0, 0], "scale": [1, 1]}]}
// without a shader it draws as "Sprites/Default".
class Material : public DataAsset, public MaterialPropertyBlock {
public:
    struct FloatValue {
        std::string name;
        float value = 0;
        static void Reflect(TypeBuilder<FloatValue>& t);
    };
    struct ColorValue {
        std::string name;
        Color value = Color::white;
        static void Reflect(TypeBuilder<ColorValue>& t);
    };
    struct TextureValue {
        std::string name;
        Ref<Texture2D> texture;
        Vector2 offset = Vector2::zero;
        Vector2 scale = Vector2::one;
        static void Reflect(TypeBuilder<TextureValue>& t);
    };

    static void Reflect(TypeBuilder<Material>& t);

    Material();
    explicit Material(Shader* shader);
    // A new material with the source's shader and values ("an instance"), owned by the caller.
    static std::unique_ptr<Material> Copy(const Material& source);

    // Null means "Sprites/Default".
    Shader* shader() const { return _shader.Get(); }
    void SetShader(Shader* shader) { _shader = shader; }
    ShaderEffect effect() const;

    Color color() const { return GetColor(kColor); }
    void SetColor(Color color) { MaterialPropertyBlock::SetColor(kColor, color); }
    using MaterialPropertyBlock::SetColor;
    Texture2D* mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(Texture2D* texture) { SetTexture(kMainTex, texture); }

    void OnLoaded() override;

    static const int kColor;
    static const int kMainTex;

private:
    Ref<Shader> _shader;
    std::vector<FloatValue> _floats;
    std::vector<ColorValue> _colors;
    std::vector<TextureValue> _textures;
};

}  // namespace Engine
