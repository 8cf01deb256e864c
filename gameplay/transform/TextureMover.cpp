/*
 * Scrolls a material's main texture offset with a tween. Awake takes the material, Begin works out
 * the end offset and starts the tween, and the tween's two functions read and write the offset
 * through the stored reference. Begin needs Awake to have found a renderer.
 */
#include "gameplay/transform/TextureMover.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tween.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void TextureMover::Reflect(Engine::TypeBuilder<TextureMover>& t) {
    t.Field("_movementData", &TextureMover::_movementData)
        .Method("Begin", &TextureMover::Begin)
        .Method("End", &TextureMover::End);
}

void TextureMover::Awake() {
    if (auto* renderer = GetComponent<Engine::Renderer>()) _material = renderer->material();
}

// The tween belongs to this component, so its functions never outlive it.
void TextureMover::Begin() {
    const Datas::TextureMovementData* data = _movementData.Get();
    Engine::Material* material = _material.Get();
    // These checks come before the kill, so a Begin that fails leaves a running scroll going. With
    // both missing, just the data is reported.
    if (data == nullptr || material == nullptr) {
        Engine::Log::Error(
            data == nullptr ? "[TextureMover] No movement data" : "[TextureMover] No renderer material",
            this);
        return;
    }
    // The end is fixed here from the named texture, while the tween below starts from the main
    // one: with the named offset at 0.5, the main at 0 and a direction of 1, the scroll runs from
    // 0 to 1.5.
    const Engine::Vector2 offset =
        material->GetTextureOffset(Engine::Shader::PropertyToID(data->TextureName()));
    _moveTween.Kill();
    _moveTween = Engine::Tween::To(
                     [this] {
                         // The material is looked up at each use, so the tween's functions cope
                         // with a reference that has gone empty: reading gives zero and writing
                         // does nothing.
                         const Engine::Material* target = _material.Get();
                         return target != nullptr ? target->GetTextureOffset(Engine::Material::kMainTex)
                                                  : Engine::Vector2::zero;
                     },
                     [this](Engine::Vector2 value) {
                         if (Engine::Material* target = _material.Get())
                             target->SetTextureOffset(Engine::Material::kMainTex, value);
                     },
                     offset + data->Direction(), data->Speed())
                     .SetLoops(data->Loops(), Engine::Tween::LoopType::Restart)
                     .SetEase(data->Ease())
                     .SetTarget(*this);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
