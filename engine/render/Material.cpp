/*
 * Gives materials their starting values, makes copies of them and fills them from loaded data.
 * Loading puts the values into lists keyed by property name, and OnLoaded moves them into the
 * property block, which the getters read.
 */
#include "engine/render/Material.h"

#include "engine/data/TypeBuilder.h"

namespace Engine {

// Looked up once during static initialisation, so the colour and main texture accessors need no
// lookup by name.
const int Material::kColor = Shader::PropertyToID("_Color");
const int Material::kMainTex = Shader::PropertyToID("_MainTex");

void Material::FloatValue::Reflect(TypeBuilder<FloatValue>& t) {
    t.Field("name", &FloatValue::name).Field("value", &FloatValue::value);
}
void Material::ColorValue::Reflect(TypeBuilder<ColorValue>& t) {
    t.Field("name", &ColorValue::name).Field("value", &ColorValue::value);
}
void Material::TextureValue::Reflect(TypeBuilder<TextureValue>& t) {
    t.Field("name", &TextureValue::name)
        .Field("texture", &TextureValue::texture)
        .Field("offset", &TextureValue::offset)
        .Field("scale", &TextureValue::scale);
}

void Material::Reflect(TypeBuilder<Material>& t) {
    t.Field("shader", &Material::_shader)
        .Field("floats", &Material::_floats)
        .Field("colors", &Material::_colors)
        .Field("textures", &Material::_textures);
}

Material::Material() { SetColor(Color::white); }

Material::Material(Shader* shader) : Material() { _shader = shader; }

std::unique_ptr<Material> Material::Copy(const Material& source) {
    auto copy = std::make_unique<Material>(source.shader());
    // Assigns only the property block part, so the values are copied while the asset part of the
    // new material stays its own. The lists of loaded values are not copied.
    static_cast<MaterialPropertyBlock&>(*copy) = source;
    copy->SetName(source.name() + " (Instance)");
    return copy;
}

ShaderEffect Material::effect() const {
    const Shader* s = shader();
    return s != nullptr ? s->effect() : ShaderEffect::Sprite;
}

// Runs over the white the constructor set, so a listed "_Color" replaces it. If a name is listed
// twice, the later entry wins.
void Material::OnLoaded() {
    for (const FloatValue& f : _floats) SetFloat(f.name, f.value);
    for (const ColorValue& c : _colors) SetColor(c.name, c.value);
    for (const TextureValue& t : _textures) {
        const int id = Shader::PropertyToID(t.name);
        SetTexture(id, t.texture.Get());
        SetTextureOffset(id, t.offset);
        SetTextureScale(id, t.scale);
    }
}

}  // namespace Engine
