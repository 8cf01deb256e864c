/*
 * Loads small documents through TestWorld and checks the live objects or the ContentError, so
 * expansion is tested together with loading. The fixture writes its prefabs to a temporary folder
 * and makes that the content root. PlacementPointer has a reference and a text field, which shows
 * whether references were renamed and plain text was kept.
 */
#include "engine/data/PrefabPlacement.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

class PlacementPointer : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlacementPointer>& t) { t.Field("_target", &PlacementPointer::_target).Field("_label", &PlacementPointer::_label); }
    Ref<GameObject> _target;
    std::string _label;
};

// A content folder with a badge prefab (a root pointing at its own child) and a card prefab that
// places the badge.
class PrefabPlacementTest : public ::testing::Test {
protected:
    PrefabPlacementTest() {
        // The name must equal the "type" used in the JSON of the fixture and the tests.
        TypeRegistry::Instance().Register<PlacementPointer>("Tests.PlacementPointer");
        Write("prefabs/Badge.prefab.json", R"({"objects": [{"id": "root", "name": "Badge", "active": true,
            "components": [{"type": "Tests.PlacementPointer", "_target": "#star", "_label": "#FFAA00"}],
            "children": [{"id": "star", "name": "Star"}]}]})");
        // This root has no id, so the copy gets one only from the placement. Its child is itself a
        // placement, which gives two levels.
        Write("prefabs/Card.prefab.json", R"({"objects": [{"name": "Card",
            "children": [{"id": "badge", "prefab": "prefabs/Badge.prefab.json", "name": "CardBadge"}]}]})");
        Write("prefabs/Loop.prefab.json", R"({"objects": [{"id": "loop", "prefab": "prefabs/Loop.prefab.json"}]})");
        Assets::SetContentRoot(_content.path());
    }
    // Runs before the members are destroyed, so the content root stops naming the folder while
    // `_content` still exists.
    ~PrefabPlacementTest() override { Assets::SetContentRoot({}); }

    // ASSERT_TRUE needs a function returning void, so it cannot stand in the constructor itself. A
    // failure leaves only Write, and the constructor goes on.
    void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(FileSystem::WriteAtomically(_content / path, text)); }

    Testing::TempFolder _content;
    Testing::TestWorld _world;
};

// Two copies of one prefab share the ids "root" and "star" in the file, so each pointer reaches
// its own Star only if the ids were made distinct. "second" gives no name and keeps the root's
// "Badge".
TEST_F(PrefabPlacementTest, EachPlacementIsACopyWithItsOwnIdsAndTheDocumentReachesIntoIt) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "first", "prefab": "prefabs/Badge.prefab.json", "name": "First", "active": false},
        {"id": "second", "prefab": "prefabs/Badge.prefab.json"},
        {"name": "Outside", "components": [{"type": "Tests.PlacementPointer", "_target": "#second.star"}]},
        {"id": "card", "prefab": "prefabs/Card.prefab.json"}]})");
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[0]->name(), "First");
    EXPECT_FALSE(roots[0]->activeSelf()) << "the placement's settings win over the root's";
    EXPECT_EQ(roots[1]->name(), "Badge");
    for (GameObject* badge : {roots[0], roots[1]}) {
        EXPECT_EQ(badge->GetComponent<PlacementPointer>()->_target.Get(), &badge->transform().Find("Star")->gameObject());
        EXPECT_EQ(badge->GetComponent<PlacementPointer>()->_label, "#FFAA00") << "a text that names no id is kept";
    }
    // Star in the second copy has the id "second.star", which a record outside the copy can name
    // directly.
    EXPECT_EQ(roots[2]->GetComponent<PlacementPointer>()->_target.Get(), &roots[1]->transform().Find("Star")->gameObject());

    // Here "#star" was renamed twice, to "#badge.star" inside Card and then to "#card.badge.star"
    // in the document.
    GameObject& nested = roots[3]->transform().Find("CardBadge")->gameObject();
    EXPECT_EQ(nested.GetComponent<PlacementPointer>()->_target.Get(), &nested.transform().Find("Star")->gameObject());
}

TEST_F(PrefabPlacementTest, BadPlacementsAreReportedAndTheWorldIsLeftAsItWas) {
    struct Case {
        const char* name;
        const char* placement;
        // A fragment that the error text must contain, not the whole message.
        const char* problem;
    } cases[] = {
        {"missing file", R"({"id": "a", "prefab": "prefabs/None.prefab.json"})", "prefabs/None.prefab.json"},
        {"no id", R"({"prefab": "prefabs/Badge.prefab.json"})", "needs an \"id\""},
        {"own components", R"({"id": "a", "prefab": "prefabs/Badge.prefab.json", "components": []})", "no key \"components\""},
        {"a prefab placing itself", R"({"id": "a", "prefab": "prefabs/Loop.prefab.json"})", "deeper than 8 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            _world.LoadObjects(std::string(R"({"objects": [)") + c.placement + "]}", "scenes/Test.scene.json");
            // Reached only when LoadObjects did not throw, which is a failure in each of these
            // cases.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("scenes/Test.scene.json"), std::string::npos) << error.what();
        }
        // All cases share one world, so this is checked after each one: objects left by a failed
        // load would otherwise carry over into the next case.
        EXPECT_TRUE(_world.world().activeScene().GetRootGameObjects().empty());
    }
}

}  // namespace
}  // namespace Engine
