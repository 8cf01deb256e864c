#pragma once

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::Datas {

// The length of a motion, in seconds.
class DurationData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<DurationData>& t);

    float Duration() const { return _duration; }

private:
    float _duration = 0;
};

}  // namespace CoreFramework::TransformModule::Datas
