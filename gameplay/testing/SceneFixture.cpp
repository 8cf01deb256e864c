/*
 * Fills the type registry and empties the recorder's notes before a test body runs, and builds the
 * JSON fragments from which tests put scenes together. The fragments are plain text: nothing
 * exists until a test joins them into an "objects" array and passes it to Load. RecorderObject and
 * NoteCall work as a pair, since the label that one writes as an object id is the one the other
 * refers to with "#".
 */
#include "gameplay/testing/SceneFixture.h"

#include "engine/data/TypeRegistry.h"
#include "engine/input/InputTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UITypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/testing/Recorder.h"
#include "gameplay/testing/CountingFilter.h"
#include "gameplay/testing/CountingTransferer.h"

namespace Gameplay::Testing {

// GoogleTest builds a new fixture for each test, so these registrations run again on the same
// registry instance.
SceneFixture::SceneFixture() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    Engine::EventSystems::RegisterInputTypes(registry);
    Engine::Physics2D::RegisterPhysicsTypes(registry);
    Engine::UI::RegisterUITypes(registry);
    Engine::Particles::RegisterParticleTypes(registry);
    Engine::Tween::RegisterTweenTypes(registry);
    Framework::RegisterFrameworkTypes(registry);
    Framework::Testing::RegisterTestingTypes(registry);
    registry.Register<CountingFilter>("Tests.Gameplay.CountingFilter");
    registry.Register<CountingTransferer>("Tests.Gameplay.CountingTransferer");
    Notes().clear();
}

std::vector<std::string>& SceneFixture::Notes() {
    return Framework::Testing::Recorder::Notes();
}

std::string SceneFixture::PointerSceneObjects() {
    // No orthographicSize is written here, so the 108 pixels per unit rest on the camera's default
    // of 5: 10 units span 1080 pixels of height.
    return R"({"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
               "components": [{"type": "Engine.Camera"}]},
              {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]})";
}

std::string SceneFixture::RecorderObject(const std::string& label) {
    // The label is pasted in as it stands, so it must need no JSON escaping.
    return R"({"id": ")" + label + R"(", "name": ")" + label +
           R"(", "components": [{"type": "Tests.Framework.Recorder", "_label": ")" + label + R"("}]})";
}

std::string SceneFixture::NoteCall(const std::string& label) {
    return R"([{"target": "#)" + label + R"(/Tests.Framework.Recorder", "method": "Note", "dynamic": true}])";
}

}  // namespace Gameplay::Testing
