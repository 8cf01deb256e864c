#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "framework/testing/TemporaryContent.h"

namespace Gameplay::Testing {

// A fixture for the gameplay modules' tests: a fresh test world (manual clock, seeded random,
// 1920x1080 screen) with the engine's, the framework's and the test helpers' types registered
// ("Tests.Framework.Recorder", "Tests.Gameplay.*"), an empty content folder for data assets, and
// the recorder's notes cleared. A module's fixture registers its own types on top.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture();

    // What recorders noted since the test began.
    static std::vector<std::string>& Notes();
    // Loads a document {"objects": [...]} and returns its roots.
    std::vector<Engine::GameObject*> Load(const std::string& json) { return _world.LoadObjects(json); }

    // Content objects of a scene that takes pointer input: a main camera of orthographic size 5
    // at (0, 0, -10) and an event system. One world unit is 108 pixels and the world origin is
    // pixel (960, 540). Objects of an "objects" array, to be joined with a comma.
    static std::string PointerSceneObjects();
    // A recorder object with id and label `label`, to be joined into an "objects" array.
    static std::string RecorderObject(const std::string& label);
    // An editor event that notes its argument on the recorder of RecorderObject(label).
    static std::string NoteCall(const std::string& label);

    Framework::Testing::TemporaryContent _content;
    Engine::Testing::TestWorld _world;
};

}  // namespace Gameplay::Testing
