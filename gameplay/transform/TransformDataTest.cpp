/*
 * Writes a JSON record for each kind of data asset, loads it through the asset system and compares
 * the getters with the written values. LoadAsset does the writing and loading for both tests.
 * Where a class computes something from its fields, the tests also check the result for chosen
 * inputs. One test takes the assets that describe motion, the other those for placement and
 * scrolling.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/Ease.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/BoundsData.h"
#include "gameplay/transform/GridData.h"
#include "gameplay/transform/JumpData.h"
#include "gameplay/transform/RepeatPositionData.h"
#include "gameplay/transform/ScaleData.h"
#include "gameplay/transform/ScrollableData.h"
#include "gameplay/transform/SequenceData.h"
#include "gameplay/transform/TextureMovementData.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Every data asset of the module read from a record that sets every field (content refuses keys
// that name no field).
class TransformDataTest : public Gameplay::Testing::SceneFixture {
protected:
    // Registration comes first because each record names its class in $type and the loader has to
    // find it.
    TransformDataTest() { RegisterTransformTypes(Engine::TypeRegistry::Instance()); }

    // Builds a record of the given type and returns the loaded asset. The fields are spliced in as
    // text after a comma, so they must be at least one JSON member, without the outer braces.
    template <class T>
    T& LoadAsset(const std::string& type, const std::string& fields) {
        // The counter gives each record a path of its own, so two assets of one class, such as the
        // two JumpData below, don't share a file.
        const std::string path = "data" + std::to_string(_count++) + ".asset.json";
        _content.Write(path, R"({"$type": ")" + type + R"(", )" + fields + "}");
        std::string error;
        // The cast checks that the record's type name really produced a T; a failed load prints
        // the loader's error.
        auto* asset = dynamic_cast<T*>(Engine::Assets::Current().Load(path, typeid(T), error));
        EXPECT_NE(asset, nullptr) << error;
        return *asset;
    }

    int _count = 0;
};

// The values differ from the defaults where those are known, such as 4 loops against -1 for the
// texture, so a field that was not read would show.
TEST_F(TransformDataTest, TheMotionAssetsReadEveryField) {
    const auto& sequence = LoadAsset<Datas::SequenceData>("CoreFramework.TransformModule.Datas.SequenceData",
                                                          R"("_duration": 2, "_vector3values": [[1, 2, 3]],
        "_easeType": "OutBack", "_loopingType": "Yoyo", "_isRelative": true, "_loopsCount": -1)");
    EXPECT_EQ(sequence.Duration(), 2);
    EXPECT_EQ(sequence.Vector3Values(), std::vector<Vector3>{Vector3(1, 2, 3)});
    EXPECT_EQ(sequence.EaseType(), Engine::Tween::Ease::OutBack);
    EXPECT_EQ(sequence.LoopingType(), Engine::Tween::LoopType::Yoyo);
    EXPECT_TRUE(sequence.IsRelative());
    EXPECT_EQ(sequence.LoopsCount(), -1);

    const auto& jump = LoadAsset<PositionDisplacement::Datas::JumpData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.JumpData",
        R"("_jumpCount": 2, "_referenceDistance": 5, "_minDistanceToPower": 1, "_power": 2, "_duration": 0.5,
        "_easeType": "InQuad")");
    EXPECT_EQ(jump.GetJumpCount(), 2);
    EXPECT_EQ(jump.GetEaseType(), Engine::Tween::Ease::InQuad);
    // Power grows with distance: 10 over the reference distance of 5 is 2, times the power of 2
    // gives 4.
    EXPECT_FLOAT_EQ(jump.GetPower({0, 0}, {10, 0}), 4);
    // A distance of 0.5 lies below _minDistanceToPower, which is 1, so the jump gets no height.
    EXPECT_FLOAT_EQ(jump.GetPower({0, 0}, {0.5f, 0}), 0);
    // The duration scales the same way: 10 / 5 times 0.5 seconds is 1 second.
    EXPECT_FLOAT_EQ(jump.GetDuration({0, 0}, {10, 0}), 1);

    // The capture starts before the load, so it counts an error whether loading or GetDuration
    // logs it.
    Engine::Testing::LogCapture log;
    const auto& flat = LoadAsset<PositionDisplacement::Datas::JumpData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.JumpData", R"("_referenceDistance": 0)");
    // Both the distance and the reference are 0 here, and 0 / 0 in floating point is not a number,
    // which would spread into any tween given it as a length.
    EXPECT_FLOAT_EQ(flat.GetDuration({0, 0}, {0, 0}), 0) << "not a number with a distance of 0";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[JumpData] _referenceDistance must be above 0"), 1);

    // The direction and the speed are fields of the base MovementData, so this record also checks
    // that inherited fields are read.
    const auto& texture = LoadAsset<PositionDisplacement::Datas::TextureMovementData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.TextureMovementData",
        R"("_direction": [0, 1], "_speed": 3, "_mainTextureName": "_PaintTex", "_ease": "InSine", "_loops": 4)");
    EXPECT_EQ(texture.Direction(), Vector2(0, 1));
    EXPECT_EQ(texture.Speed(), 3) << "the current speed starts as the authored one";
    EXPECT_EQ(texture.TextureName(), "_PaintTex");
    EXPECT_EQ(texture.Ease(), Engine::Tween::Ease::InSine);
    EXPECT_EQ(texture.Loops(), 4);

    // Held by a non-const reference because SetAbsolute changes the asset itself.
    auto& repeat = LoadAsset<PositionDisplacement::Datas::RepeatPositionData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.RepeatPositionData",
        R"("_maxAxisDistance": [-3, 4], "_isLocalPosition": true)");
    // Each axis loses its sign: -3 becomes 3 and 4 stays as it is.
    repeat.SetAbsolute();
    EXPECT_EQ(repeat.MaxAxisDistance(), Vector2(3, 4));
    EXPECT_TRUE(repeat.IsLocalPosition());

    // The key loopType has no leading underscore, unlike its neighbours; keys must match the
    // registered field names exactly.
    const auto& scale =
        LoadAsset<Scaling::Datas::ScaleData>("CoreFramework.TransformModule.Scaling.Datas.ScaleData",
                                             R"("_scales": [[2, 3]], "_duration": 1, "_easeType": "Linear",
        "loopType": "Incremental", "_loopCount": 3, "_isRelative": true)");
    EXPECT_EQ(scale.Scales(), std::vector<Vector2>{Vector2(2, 3)});
    EXPECT_EQ(scale.LoopType(), Engine::Tween::LoopType::Incremental);
    EXPECT_EQ(scale.LoopCount(), 3);
    EXPECT_TRUE(scale.IsRelative());
}

// Here the getters return more than the raw fields: a pair of rows and columns, a box with derived
// extents, and a vector mixed from two inputs.
TEST_F(TransformDataTest, ThePlacementAndScrollAssetsReadEveryField) {
    const auto& grid = LoadAsset<PositionDisplacement::Datas::GridData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.GridData",
        R"("_rows": 2, "_columns": 5, "_cellSize": 1.5)");
    // Rows come first in the pair, then columns; the unequal 2 and 5 would reveal a swap.
    EXPECT_EQ(grid.GetDimension(), (std::pair<int, int>{2, 5}));
    EXPECT_EQ(grid.CellSize(), 1.5f);

    const auto& bounds = LoadAsset<PositionDisplacement::Datas::BoundsData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.BoundsData",
        R"("_boundsExtents": {"center": [1, 2, 0], "size": [4, 6, 0]})");
    // The record gives the full size, while extents are half of it: 4 and 6 become 2 and 3.
    EXPECT_EQ(bounds.BoundsExtents().extents, Vector3(2, 3, 0));

    const auto& scrollable = LoadAsset<ScrollableObjects::Datas::ScrollableData>(
        "CoreFramework.TransformModule.ScrollableObjects.Datas.ScrollableData",
        R"("_isHorizontal": false, "_isVertical": true, "_dragMultiplier": 2)");
    // With just the vertical direction on, y comes from the second vector (5) while x and z stay
    // those of the first (1 and 3).
    EXPECT_EQ(scrollable.GetCurrentDirectionValues({1, 2, 3}, {4, 5, 6}), Vector3(1, 5, 3));
    EXPECT_EQ(scrollable.DragMultiplier(), 2);
}

}  // namespace
}  // namespace CoreFramework::TransformModule
