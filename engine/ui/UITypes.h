#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::UI {

// Registers the UI classes content names ("Engine.UI.Canvas", "Engine.UI.CanvasScaler",
// "Engine.UI.CanvasGroup", "Engine.UI.RectMask2D", "Engine.UI.Image", "Engine.UI.Text",
// "Engine.UI.Button", "Engine.UI.GraphicRaycaster", "Engine.UI.ScrollRect", "Engine.UI.HorizontalLayoutGroup",
// "Engine.UI.VerticalLayoutGroup", "Engine.UI.ContentSizeFitter") and their enums; also the
// rendering classes they build on.
void RegisterUITypes(TypeRegistry& registry);

}  // namespace Engine::UI
