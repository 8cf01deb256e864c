/*
 * Checks which colliders a circle cast lists, how the buffer size limits them and what happens
 * without an origin. LoadCast writes a cast data asset and loads a row of circle colliders along
 * the x axis; the tests call RayCastDetect on the caster directly and compare the colliders'
 * object names in order.
 */
#include "gameplay/physics/CircleRayCastTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/physics/PhysicsModuleTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::PhysicsModule::RayCasts {
namespace {

using Strings = std::vector<std::string>;

// The origin and three more colliders inside a circle of radius 5 around it, one outside it and one
// inside it on a layer the cast does not see. The caster itself is unrotated, so its cast only
// looks at the circle around the origin.
class CircleRayCastTriggerTest : public Gameplay::Testing::SceneFixture {
protected:
    CircleRayCastTriggerTest() { RegisterPhysicsModuleTypes(Engine::TypeRegistry::Instance()); }

    // Returns the roots in scene order: index 0 is the caster, 1 the origin. The colliders have
    // radius 0.5, so C at 3 ends at 3.5, inside the circle of 5, while Far at 8 begins at 7.5.
    std::vector<Engine::GameObject*> LoadCast(int bufferSize) {
        // Written before Load, because the caster refers to the asset by file name. Mask 1 selects
        // layer 0 alone, which leaves out Hidden on layer 3 although it lies at 1.5, between A and
        // B.
        _content.Write("cast.asset.json",
                       R"({"$type": "CoreFramework.PhysicsModule.RayCasts.Data.CircleRayCastData",
            "_maxRayDistance": 10, "_maxRayRadius": 5, "_raycastHitLayerMask": 1, "_defaultRaycastHitArraySize": )" +
                           std::to_string(bufferSize) + "}");
        const auto collider = [](const char* name, float x, int layer) {
            return std::string(R"({"name": ")") + name + R"(", "layer": )" + std::to_string(layer) +
                   R"(, "transform": {"position": [)" + std::to_string(x) + R"(, 0]},
                   "components": [{"type": "Engine.Physics2D.CircleCollider2D", "_radius": 0.5}]})";
        };
        return Load(R"({"objects": [
            {"name": "Caster", "components": [{"type": "CoreFramework.PhysicsModule.RayCasts.CircleRayCastTrigger",
                                               "_circleRayCastData": "cast.asset.json"}]},)" +
                    collider("Origin", 0, 0) + "," + collider("A", 1, 0) + "," + collider("B", 2, 0) + "," +
                    collider("C", 3, 0) + "," + collider("Far", 8, 0) + "," + collider("Hidden", 1.5f, 3) +
                    "]}");
    }

    static Strings Names(const std::vector<Engine::Physics2D::Collider2D*>& colliders) {
        Strings names;
        for (auto* collider : colliders) names.push_back(collider->gameObject().name());
        return names;
    }
};

TEST_F(CircleRayCastTriggerTest, ListsTheCollidersAroundTheOriginButItsOwn) {
    const auto roots = LoadCast(10);
    auto* cast = roots[0]->GetComponent<CircleRayCastTrigger>();
    // Nearest first: A at 1, B at 2, C at 3. Origin is hit as well but filtered out.
    EXPECT_EQ(Names(cast->RayCastDetect(&roots[1]->transform())), (Strings{"A", "B", "C"}));
}

TEST_F(CircleRayCastTriggerTest, OnlyAsManyHitsAsTheBufferHoldsAreConsidered) {
    // The two places go to Origin and A. Dropping Origin leaves A alone; B and C are not fetched
    // to fill the gap.
    const auto roots = LoadCast(2);
    auto* cast = roots[0]->GetComponent<CircleRayCastTrigger>();
    EXPECT_EQ(Names(cast->RayCastDetect(&roots[1]->transform())), (Strings{"A"}))
        << "the origin's own hit takes one of the two places";
}

TEST_F(CircleRayCastTriggerTest, WithoutAnOriginItReportsIt) {
    const auto roots = LoadCast(2);
    // Capturing starts after the load, so the count covers the call alone. The caster has its cast
    // data, so the error names the missing origin.
    Engine::Testing::LogCapture log;
    EXPECT_TRUE(roots[0]->GetComponent<CircleRayCastTrigger>()->RayCastDetect(nullptr).empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[CircleRayCastTrigger] No origin"), 1);
}

}  // namespace
}  // namespace CoreFramework::PhysicsModule::RayCasts
