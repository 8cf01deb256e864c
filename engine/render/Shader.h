#pragma once

#include <string>
#include <string_view>

#include "engine/data/DataAsset.h"

namespace Engine {

template <class T>
class TypeBuilder;

// The drawing effects that stand in for shader programs. Each reads named material properties:
//   Sprite          _MainTex (the sprite's texture for sprite renderers), _MainTex offset and
//                   scale, _Color; tints by the vertex colours.
//   Color           _Color only, untextured.
//   TransitionMask  a covering layer of _TransitionColor whose alpha at each point is
//                   clamp01((_MaskValue - m) / _MaskSpread), m being the _MaskTex sample there
//                   (grey level, or alpha for Alpha8 masks): it covers the places where the mask is
//                   darker than the value, so a radial mask makes a disc that grows with the value.
//   PuzzleCrop      Sprite, cut to the part _MinX.._MaxX by _MinY.._MaxY of the texture
//                   coordinates' span (fractions: 0 the left or bottom edge, 1 the right or top).
//   Paint           _PaintTex instead of _MainTex, otherwise Sprite.
enum class ShaderEffect { Sprite, Color, TransitionMask, PuzzleCrop, Paint };

// A named effect. Built-in shaders are found by name; content names a shader by a data asset
// ({"$type": "Engine.Shader", "effect": "PuzzleCrop"}).
class Shader : public DataAsset {
public:
    static void Reflect(TypeBuilder<Shader>& t);

    // The built-in shader of that name, or null: "Sprites/Default", "UI/Default", "Unlit/Color",
    // "Transition/Mask", "Puzzle/Crop", "Tintora". Built-ins live for the whole run.
    static Shader* Find(std::string_view name);

    // A small number standing for the property name, the same for the whole run.
    static int PropertyToID(std::string_view name);
    // The name behind an id made by PropertyToID; "" for others.
    static const std::string& IDToProperty(int id);

    ShaderEffect effect() const { return _effect; }

private:
    ShaderEffect _effect = ShaderEffect::Sprite;
};

}  // namespace Engine
