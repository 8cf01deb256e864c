/*
 * Registers the fields that a texture scroll adds to MovementData, whose own registration comes in
 * through Base, so one asset record can set both.
 */
#include "gameplay/transform/TextureMovementData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

void TextureMovementData::Reflect(Engine::TypeBuilder<TextureMovementData>& t) {
    t.Base<MovementData>()
        .Field("_mainTextureName", &TextureMovementData::_mainTextureName)
        .Field("_ease", &TextureMovementData::_ease)
        .Field("_loops", &TextureMovementData::_loops);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
