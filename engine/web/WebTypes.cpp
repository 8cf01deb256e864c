/*
 * Makes the web view component and its transition edges known to the type registry by name.
 */
#include "engine/web/WebTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/web/TransitionEdge.h"
#include "engine/web/WebView.h"

namespace Engine::Web {

void RegisterWebTypes(TypeRegistry& registry) {
    registry.Register<WebView>("Engine.Web.WebView");
    // The edges are listed by hand: a new one needs an entry here and a case in OffscreenOffset.
    registry.RegisterEnum<TransitionEdge>({{"None", TransitionEdge::None},
                                           {"Top", TransitionEdge::Top},
                                           {"Left", TransitionEdge::Left},
                                           {"Bottom", TransitionEdge::Bottom},
                                           {"Right", TransitionEdge::Right}});
}

}  // namespace Engine::Web
