#pragma once

#include "game/common/aspect/RatioType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Utils::AspectRatio {

// A value meant for screens of one ratio type.
template <class T>
class AspectRatioData {
public:
    static void Reflect(Engine::TypeBuilder<AspectRatioData>& t) {
        t.Field("_ratioType", &AspectRatioData::_ratioType).Field("_value", &AspectRatioData::_value);
    }

    RatioType GetRatioType() const { return _ratioType; }
    const T& Value() const { return _value; }
    T& Value() { return _value; }

private:
    RatioType _ratioType = RatioType::VGA;
    T _value{};
};

}  // namespace Curova::Utils::AspectRatio
