/*
 * Gives the menu's classes the names by which scene and asset data refer to them. The shared
 * scrolling types are registered along with them, so one call covers both sets.
 */
#include "game/shell/menu/MenuTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/shell/menu/IMoveListener.h"
#include "game/shell/menu/MenuScroll.h"
#include "game/shell/menu/MenuScrollAnimatorsController.h"
#include "game/shell/menu/MenuScrollData.h"
#include "game/shell/menu/ScrollContentFollower.h"
#include "game/shell/menu/ScrollContentView.h"
#include "game/shell/menu/ScrollFollowWrapperManual.h"
#include "game/shell/menu/ScrollPositionHolder.h"
#include "game/shell/menu/ScrollThroughMenuLogic.h"
#include "game/shell/menu/SelectedScrollContent.h"
#include "game/shell/scroll/ScrollingTypes.h"

namespace Curova::Menu {

// Unqualified Scrolling here means Curova::Menu::Scrolling, so types of the shared namespace need
// the full Curova::Scrolling.
void RegisterMenuTypes(Engine::TypeRegistry& registry) {
    Curova::Scrolling::RegisterScrollingTypes(registry);
    // Each string must match the "type" text in the data, such as
    // "Curova.Menu.Scrolling.MenuScrollAnimatorsController" in the test scenes; renaming a class
    // in C++ does not require a new string.
    registry.Register<Data::MenuScrollData>("Curova.Menu.Data.MenuScrollData");
    registry.Register<Scrolling::MenuScroll>("Curova.Menu.Scrolling.MenuScroll");
    registry.Register<Scrolling::SelectedScrollContent>("Curova.Menu.Scrolling.SelectedScrollContent");
    registry.Register<Scrolling::ScrollContentView>("Curova.Menu.Scrolling.ScrollContentView");
    registry.Register<Scrolling::MenuScrollAnimatorsController>("Curova.Menu.Scrolling.MenuScrollAnimatorsController");
    registry.Register<ScrollPositionHolder>("Curova.Menu.ScrollPositionHolder");
    // An interface, listed because ScrollContentFollower names it as a base and
    // ScrollFollowWrapperManual holds references of this type.
    registry.Register<Interfaces::IMoveListener>("Curova.Menu.Interfaces.IMoveListener");
    registry.Register<ScrollFollow::ScrollContentFollower>("Curova.Menu.ScrollFollow.ScrollContentFollower");
    registry.Register<ScrollFollow::ScrollFollowWrapperManual>("Curova.Menu.ScrollFollow.ScrollFollowWrapperManual");
    registry.Register<Curova::Scrolling::ScrollThroughMenuLogic>("Curova.Scrolling.ScrollThroughMenuLogic");
}

}  // namespace Curova::Menu
