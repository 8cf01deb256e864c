/*
 * Sends injected touches through the event system and checks whether a UI button or a world
 * collider behind it gets the click. The scene is built once: a camera, an event system, a
 * collider that counts clicks, and a canvas holding a group with a button in it. Each table row
 * then sets the group's flags, zeroes both counters, and plays a press and a release with a world
 * step after each.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"

namespace Engine::UI {
namespace {

// Sits on the collider's object, so a tap that falls through the UI shows up as a count here
// instead of merely as a missing button click.
class ClickCounter : public Behaviour, public EventSystems::IPointerClickHandler {
public:
    void OnPointerClick(EventSystems::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// A button in a canvas group over the middle of the screen, and a collider behind it there.
TEST(ButtonTap, GroupsDecideWhetherATapClicksTheButtonOrFallsThrough) {
    Testing::TestWorld world;
    RegisterUITypes(TypeRegistry::Instance());
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    GameObject::Create("EventSystem")->AddComponent<EventSystems::EventSystem>();
    GameObject* behind = GameObject::Create("Behind");
    behind->AddComponent<Physics2D::BoxCollider2D>();
    auto* behindClicks = behind->AddComponent<ClickCounter>();

    GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* groupObject = GameObject::Create("Group", &canvas->transform(), TransformKind::Rect);
    auto* group = groupObject->AddComponent<CanvasGroup>();
    GameObject* buttonObject = GameObject::Create("Button", &groupObject->transform(), TransformKind::Rect);
    buttonObject->AddComponent<Image>();
    auto* button = buttonObject->AddComponent<Button>();
    int buttonClicks = 0;
    button->onClick().AddListener(Listener<>::Of([&] { ++buttonClicks; }));
    world.Step();  // canvases lay out in the frame's render phase

    struct Case {
        const char* name;
        bool blocksRaycasts, interactable;
        int button, behind;
    } cases[] = {
        {"the group blocks raycasts: the button clicks", true, true, 1, 0},
        {"blocksRaycasts off: the tap falls through to the collider", false, true, 0, 1},
        {"interactable off: nothing clicks", true, false, 0, 0},
    };
    // In the last row the group still blocks raycasts, so the button's image takes the tap without
    // clicking and the collider gets nothing: both counts stay 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group->SetBlocksRaycasts(c.blocksRaycasts);
        group->SetInteractable(c.interactable);
        buttonClicks = 0;
        behindClicks->clicks = 0;
        // The release lands 2 pixels right of and 1 above the press. Both points are on the
        // button, and this small drift must still count as a click.
        InputInjector::BeginTouch(7, {960, 540});
        // Press and release need a step each, so that they arrive in different frames.
        world.Step();
        InputInjector::EndTouch(7, {962, 541});
        world.Step();
        EXPECT_EQ(buttonClicks, c.button);
        EXPECT_EQ(behindClicks->clicks, c.behind);
    }
}

}  // namespace
}  // namespace Engine::UI
