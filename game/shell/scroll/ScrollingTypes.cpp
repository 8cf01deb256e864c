/*
 * Enters the scroll widget's types into the type registry, each under a "Curova.Scrolling" name
 * and, except for ICentrable, with its direct base. The kit's registration runs first, and the
 * game's types that build on the kit follow.
 */
#include "game/shell/scroll/ScrollingTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/shell/scroll/BaseScrollConfiguration.h"
#include "game/shell/scroll/ContentHolder.h"
#include "game/shell/scroll/ICentrable.h"
#include "game/shell/scroll/IContentView.h"
#include "game/shell/scroll/Scroll.h"
#include "game/shell/scroll/ScrollInput.h"
#include "utils/scroll/ScrollTypes.h"

namespace Curova::Scrolling {

// The leading :: is needed to reach the kit's namespace: inside Curova::Scrolling a plain Scroll
// finds the class of that name.
void RegisterScrollingTypes(Engine::TypeRegistry& registry) {
    ::Scroll::RegisterScrollTypes(registry);
    registry.Register<Interfaces::IContentView>(
        "Curova.Scrolling.Interfaces.IContentView",
        [](Engine::TypeBuilder<Interfaces::IContentView>& t) { t.Base<::Scroll::Interfaces::IContentView>(); });
    registry.Register<Interfaces::ICentrable>("Curova.Scrolling.Interfaces.ICentrable");
    registry.Register<BaseScrollConfiguration>(
        "Curova.Scrolling.BaseScrollConfiguration",
        [](Engine::TypeBuilder<BaseScrollConfiguration>& t) { t.Base<::Scroll::BaseScrollConfiguration>(); });
    registry.Register<ContentHolder>("Curova.Scrolling.ContentHolder",
                                     [](Engine::TypeBuilder<ContentHolder>& t) { t.Base<::Scroll::ContentHolder>(); });
    registry.Register<ScrollInput>("Curova.Scrolling.ScrollInput",
                                   [](Engine::TypeBuilder<ScrollInput>& t) { t.Base<::Scroll::ScrollInput>(); });
    registry.Register<BaseScroll>("Curova.Scrolling.BaseScroll",
                                  [](Engine::TypeBuilder<BaseScroll>& t) { t.Base<::Scroll::BaseScroll>(); });
    // The base here is the game's own BaseScroll, registered just above, not the kit's class of
    // the same name; the chain runs Scroll, BaseScroll, ::Scroll::BaseScroll.
    registry.Register<Scroll>("Curova.Scrolling.Scroll", [](Engine::TypeBuilder<Scroll>& t) { t.Base<BaseScroll>(); });
}

}  // namespace Curova::Scrolling
