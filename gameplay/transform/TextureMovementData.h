#pragma once

#include <string>

#include "engine/tween/Ease.h"
#include "gameplay/transform/MovementData.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

// A texture scroll: the offset moves by Direction in Speed seconds (the speed serves as the
// duration), Loops times (-1 endless), with Ease.
class TextureMovementData : public MovementData {
public:
    static void Reflect(Engine::TypeBuilder<TextureMovementData>& t);

    const std::string& TextureName() const { return _mainTextureName; }
    Engine::Tween::Ease Ease() const { return _ease; }
    int Loops() const { return _loops; }

private:
    std::string _mainTextureName = "_MainTex";
    Engine::Tween::Ease _ease = Engine::Tween::Ease::Linear;
    int _loops = -1;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
