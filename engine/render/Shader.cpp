/*
 * Keeps two process-wide tables: the built-in shaders, made once and found by name, and the
 * numbering of material property names. Both are built on first use, so no setup call is needed.
 */
#include "engine/render/Shader.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/data/TypeBuilder.h"

namespace Engine {
namespace {

// The two sides must stay in step: names[id] is the name whose entry in ids is id.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

}  // namespace

void Shader::Reflect(TypeBuilder<Shader>& t) { t.Field("effect", &Shader::_effect); }

Shader* Shader::Find(std::string_view name) {
    struct BuiltIn {
        const char* name;
        ShaderEffect effect;
    };
    static constexpr std::array<BuiltIn, 6> kBuiltIns = {{{"Sprites/Default", ShaderEffect::Sprite},
                                                          {"UI/Default", ShaderEffect::Sprite},
                                                          {"Unlit/Color", ShaderEffect::Color},
                                                          {"Transition/Mask", ShaderEffect::TransitionMask},
                                                          {"Puzzle/Crop", ShaderEffect::PuzzleCrop},
                                                          {"Tintora", ShaderEffect::Paint}}};
    // Runs once, at the first Find. The shaders are held by pointer and the list does not change
    // afterwards, so returned pointers stay valid.
    static std::vector<std::unique_ptr<Shader>> shaders = [] {
        std::vector<std::unique_ptr<Shader>> made;
        for (const BuiltIn& builtIn : kBuiltIns) {
            auto shader = std::make_unique<Shader>();
            shader->SetName(builtIn.name);
            shader->_effect = builtIn.effect;
            made.push_back(std::move(shader));
        }
        return made;
    }();
    for (const auto& shader : shaders) {
        if (shader->name() == name) return shader.get();
    }
    return nullptr;
}

// Numbers names in order of first request: the first gets 0, the next new one 1, and a repeated
// name its earlier number.
int Shader::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    const std::string key(name);
    if (auto it = names.ids.find(key); it != names.ids.end()) return it->second;
    const int id = static_cast<int>(names.names.size());
    names.names.push_back(key);
    names.ids.emplace(key, id);
    return id;
}

// Negative and too large ids give the empty name. A returned name is a reference into the list, so
// copy it before PropertyToID adds another.
const std::string& Shader::IDToProperty(int id) {
    static const std::string kNone;
    const PropertyNames& names = Names();
    return id >= 0 && static_cast<std::size_t>(id) < names.names.size() ? names.names[static_cast<std::size_t>(id)] : kNone;
}

}  // namespace Engine
