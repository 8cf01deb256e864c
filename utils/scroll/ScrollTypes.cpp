/*
 * Enters the scroll interfaces, components and the axis enum into the registry it is given, each
 * under the string by which content refers to it.
 */
#include "utils/scroll/ScrollTypes.h"

#include "engine/data/TypeRegistry.h"
#include "utils/scroll/BaseScrollConfiguration.h"
#include "utils/scroll/ContentHolder.h"
#include "utils/scroll/ContentView.h"
#include "utils/scroll/RoundScroll.h"
#include "utils/scroll/Scroll.h"
#include "utils/scroll/ScrollInput.h"
#include "utils/scroll/UiInfiniteScroll.h"
#include "utils/scroll/UiScrollBase.h"
#include "utils/scroll/UiSnapScroll.h"

namespace Scroll {

// The strings stand apart from the C++ names: a class can be renamed freely, but its string has to
// stay, or content that uses it no longer finds the type.
void RegisterScrollTypes(Engine::TypeRegistry& registry) {
    // A value added to ScrollType needs an entry here before content can name it.
    registry.RegisterEnum<ScrollType>({{"Horizontal", ScrollType::Horizontal},
                                       {"Vertical", ScrollType::Vertical},
                                       {"Rounded", ScrollType::Rounded}});
    registry.Register<Interfaces::IContentView>("Scroll.Interfaces.IContentView");
    registry.Register<Interfaces::IContentHolder>("Scroll.Interfaces.IContentHolder");
    registry.Register<BaseScrollConfiguration>("Scroll.BaseScrollConfiguration");
    registry.Register<ContentHolder>("Scroll.ContentHolder");
    registry.Register<ContentView>("Scroll.ContentView");
    registry.Register<ScrollInput>("Scroll.ScrollInput");
    registry.Register<BaseScroll>("Scroll.BaseScroll");
    // Both concrete scrolls declare BaseScroll as their base, which ties them to the type
    // registered just above.
    registry.Register<Scroll>("Scroll.Scroll", [](Engine::TypeBuilder<Scroll>& t) { t.Base<BaseScroll>(); });
    // Namespace and class share a name, hence the doubled part in the string.
    registry.Register<RoundScroll::RoundScroll>(
        "Scroll.RoundScroll.RoundScroll",
        [](Engine::TypeBuilder<RoundScroll::RoundScroll>& t) { t.Base<BaseScroll>(); });
    registry.Register<UI::UiScrollBase>("Scroll.UI.UiScrollBase");
    registry.Register<UI::UiSnapScroll>("Scroll.UI.UiSnapScroll");
    registry.Register<UI::UiInfiniteScroll>("Scroll.UI.UiInfiniteScroll");
}

}  // namespace Scroll
