/*
 * Fills in a Canvas's missing camera on waking; without a Canvas, or with a camera already set,
 * nothing changes.
 */
#include "game/common/components/CanvasCameraSetter.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Curova::Common {

void CanvasCameraSetter::Awake() {
    auto* canvas = gameObject().GetComponent<Engine::UI::Canvas>();
    if (canvas != nullptr && canvas->worldCamera() == nullptr) canvas->SetWorldCamera(Engine::Camera::main());
}

}  // namespace Curova::Common
