/*
 * Loads a component from JSON whose four enum fields are given by name, and checks that each name
 * arrives as the matching enum value.
 */
#include "engine/tween/TweenTypes.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace Engine::Tween {
namespace {

class MotionSettings : public Behaviour {
public:
    static void Reflect(TypeBuilder<MotionSettings>& t) {
        t.Field("_ease", &MotionSettings::_ease)
            .Field("_loopType", &MotionSettings::_loopType)
            .Field("_rotateMode", &MotionSettings::_rotateMode)
            .Field("_pathType", &MotionSettings::_pathType);
    }
    // Each default differs from the value in the JSON below, for example Restart here and Yoyo
    // there, so a field that was never read fails its check.
    Ease _ease = Ease::Unset;
    LoopType _loopType = LoopType::Restart;
    RotateMode _rotateMode = RotateMode::Fast;
    PathType _pathType = PathType::CatmullRom;
};

TEST(TweenTypes, ContentNamesEasesLoopTypesRotateModesAndPathTypes) {
    Testing::TestWorld world;
    // The enum names and the component type are both registered before LoadObjects, which needs
    // them to resolve the text.
    RegisterTweenTypes(TypeRegistry::Instance());
    TypeRegistry::Instance().Register<MotionSettings>("Tests.MotionSettings");
    const auto roots = world.LoadObjects(R"({"objects": [{"name": "mover", "components": [
        {"type": "Tests.MotionSettings", "_ease": "InOutElastic", "_loopType": "Yoyo",
         "_rotateMode": "FastBeyond360", "_pathType": "Linear"}]}]})");
    const auto* settings = roots.at(0)->GetComponent<MotionSettings>();
    // Asserts rather than expects, since the lines below dereference the pointer.
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_ease, Ease::InOutElastic);
    EXPECT_EQ(settings->_loopType, LoopType::Yoyo);
    EXPECT_EQ(settings->_rotateMode, RotateMode::FastBeyond360);
    EXPECT_EQ(settings->_pathType, PathType::Linear);
}

}  // namespace
}  // namespace Engine::Tween
