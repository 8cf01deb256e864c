#pragma once

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace RenderingModule::Faders::ScriptableObjects {

// A fade's length in seconds and the alphas of the faded-out and faded-in states.
class FadeData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<FadeData>& t);

    float Duration() const { return _duration; }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

private:
    float _duration = 0;
    float _minValue = 0;
    float _maxValue = 0;
};

}  // namespace RenderingModule::Faders::ScriptableObjects
