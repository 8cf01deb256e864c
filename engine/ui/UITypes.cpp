/*
 * Fills the type registry with the UI classes and enums under the names content uses for them.
 * Classes go in by a dotted string, enums by a table from name to value. The rendering types come
 * first, since UI classes build on them. The names are a contract: a changed string no longer
 * matches content written with the old one.
 */
#include "engine/ui/UITypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

// The UI test fixtures call this on the one shared registry, so a process that runs several tests
// registers everything again each time; whatever is added here must bear repetition.
void RegisterUITypes(TypeRegistry& registry) {
    RegisterRenderTypes(registry);
    registry.Register<Canvas>("Engine.UI.Canvas");
    registry.Register<CanvasScaler>("Engine.UI.CanvasScaler");
    registry.RegisterEnum<ScaleMode>({{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    registry.Register<CanvasGroup>("Engine.UI.CanvasGroup");
    registry.Register<RectMask2D>("Engine.UI.RectMask2D");
    // Text reflects Graphic as its base, so the base is registered along with it.
    registry.Register<Graphic>("Engine.UI.Graphic");
    registry.Register<Image>("Engine.UI.Image");
    registry.Register<Text>("Engine.UI.Text");
    // Each name carries its value, so the order of this table is free, but the order of the
    // enumerators is not: AnchorFraction reads MiddleRight, value 5, as column 5 % 3 = 2 and row 5
    // / 3 = 1, giving 1 across and 0.5 down.
    registry.RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                       {"UpperCenter", TextAnchor::UpperCenter},
                                       {"UpperRight", TextAnchor::UpperRight},
                                       {"MiddleLeft", TextAnchor::MiddleLeft},
                                       {"MiddleCenter", TextAnchor::MiddleCenter},
                                       {"MiddleRight", TextAnchor::MiddleRight},
                                       {"LowerLeft", TextAnchor::LowerLeft},
                                       {"LowerCenter", TextAnchor::LowerCenter},
                                       {"LowerRight", TextAnchor::LowerRight}});
    registry.RegisterEnum<HorizontalWrapMode>({{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    // Both wrap enums have an Overflow; each table belongs to its own enum type, so the shared
    // name stays unambiguous.
    registry.RegisterEnum<VerticalWrapMode>({{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    registry.Register<GraphicRaycaster>("Engine.UI.GraphicRaycaster");
    registry.Register<Button>("Engine.UI.Button");
    registry.Register<ScrollRect>("Engine.UI.ScrollRect");
    registry.RegisterEnum<ScrollRect::MovementType>({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                                     {"Elastic", ScrollRect::MovementType::Elastic},
                                                     {"Clamped", ScrollRect::MovementType::Clamped}});
    registry.Register<RectOffset>("Engine.UI.RectOffset");
    registry.Register<LayoutGroup>("Engine.UI.LayoutGroup");
    registry.Register<HorizontalLayoutGroup>("Engine.UI.HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("Engine.UI.VerticalLayoutGroup");
    registry.Register<ContentSizeFitter>("Engine.UI.ContentSizeFitter");
    registry.RegisterEnum<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                                       {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                                       {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
}

}  // namespace Engine::UI
