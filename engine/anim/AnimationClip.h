#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonFwd.h"
#include "engine/render/Sprite.h"

namespace Engine {
class ReadContext;
}

namespace Engine::Animation {

// A property of an object below the animator that a clip curve drives.
enum class CurveProperty {
    PositionX, PositionY, PositionZ,  // local position
    RotationX, RotationY, RotationZ,  // local Euler angles, degrees
    ScaleX, ScaleY, ScaleZ,           // local scale
    Active,                           // the object's active flag: on while the curve is above 0.5
    ColorR, ColorG, ColorB, ColorA,   // the colour of the object's SpriteRenderer
    Sprite,                           // the sprite of the object's SpriteRenderer, from `sprites`
};

// The sprite shown from `time` on, until the next key.
struct SpriteKeyframe {
    float time = 0.f;
    Ref<Engine::Sprite> sprite;
};

// One curve of a clip: `path` names the object from the animator's object ("" is the object
// itself, "Body/Arm" a descendant, as Transform::Find).
struct CurveBinding {
    std::string path;
    CurveProperty property = CurveProperty::PositionX;
    AnimationCurve curve;                 // every property but Sprite
    std::vector<SpriteKeyframe> sprites;  // Sprite, sorted by time

    // The sprite of the key at or before `time` (the first key's before it); null without keys.
    Engine::Sprite* SpriteAt(float time) const;
};

// A method called by name on the components of the animator's object when the clip's time passes
// `time` (seconds). A method taking an int, a float or a string gets that parameter.
struct AnimationEvent {
    float time = 0.f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.f;
    std::string stringParameter;
};

// A clip of an animator state: property curves and events over `length` seconds. Loaded from
// `*.clip.json` files or written inline in an animator controller (docs/animation-format.md).
class AnimationClip : public Object {
public:
    // Reads a clip; problems go to `context` and a clip is returned all the same.
    static std::unique_ptr<AnimationClip> Read(const Json& value, std::string name, ReadContext& context);

    // Seconds; the given length, else the time of the last key of any curve.
    float length() const { return _length; }
    bool isLooping() const { return _loop; }
    const std::vector<CurveBinding>& curves() const { return _curves; }
    // Sorted by time.
    const std::vector<AnimationEvent>& events() const { return _events; }

private:
    float _length = 0.f;
    bool _loop = false;
    std::vector<CurveBinding> _curves;
    std::vector<AnimationEvent> _events;
};

}  // namespace Engine::Animation
