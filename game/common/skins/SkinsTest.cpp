/*
 * Tests the skin components together on a small patient skeleton loaded from JSON. The fixture
 * registers the types and adopts sprites and skeleton data; each test then calls Load with an
 * initial skin and a list to combine, changes skins, and compares the texture names shown per
 * slot. The slots run body, head, sick_nose, sick_bandage, and the sick slots are filled only by
 * the skins "red_nose" and "bandage".
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/skeleton/Skin.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "game/common/skins/SkeletonCombinedSkinSetter.h"
#include "game/common/skins/SkeletonSkinCombiner.h"
#include "game/common/skins/SkeletonSkinSetter.h"
#include "game/common/skins/SkinsTypes.h"

namespace Curova::SkeletonModule {
namespace {

// A patient whose sick marks are slots of their own, shown only by the skins that hold them.
constexpr const char* kPatient = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "head", "bone": "head", "attachment": "head"},
            {"name": "sick_nose", "bone": "head", "attachment": "sick_nose"},
            {"name": "sick_bandage", "bone": "root", "attachment": "sick_bandage"}],
  "skins": {
    "default": {"body": {"body": {"sprite": "sprites/body.png"}}, "head": {"head": {"sprite": "sprites/head.png"}}},
    "pale": {"head": {"head": {"sprite": "sprites/paleHead.png"}}},
    "red_nose": {"sick_nose": {"sick_nose": {"sprite": "sprites/nose.png"}}},
    "bandage": {"sick_bandage": {"sick_bandage": {"sprite": "sprites/bandage.png"}}}
  }
})";

// These names serve twice: as the texture names that Shown reports and as the file names in the
// sprite paths used by kPatient.
constexpr const char* kSprites[] = {"body", "head", "paleHead", "nose", "bandage"};

// Holds the loaded patient and its components for one test. The three raw pointers are null until
// Load runs and are replaced by each further Load.
class SkinsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        // Load names both engine and game components by their type strings, so both groups are
        // registered before any test body runs.
        Engine::Skeletal::RegisterSkeletonTypes(registry);
        RegisterSkinsTypes(registry);
        for (const char* name : kSprites) {
            // Each texture has its own allocation, so the sprite's reference to it stays valid
            // when the vector grows.
            textures.push_back(std::make_unique<Engine::Texture2D>(4, 4));
            textures.back()->SetName(name);
            Engine::Assets::Current().Adopt(Engine::Sprite::Create(*textures.back(), Engine::Rect(0, 0, 4, 4)),
                                            std::string("sprites/") + name + ".png");
        }
        // The document refers to its sprites by the paths adopted above, and Load later refers to
        // the skeleton by the path given here.
        Engine::Assets::Current().Adopt(
            Engine::Skeletal::SkeletonData::Read(Engine::Json::parse(kPatient), "skeletons/Patient.json"), "skeletons/Patient.json");
    }

    // Loads a patient with a skin setter, a combiner and a combined setter of `combined` skins.
    void Load(const std::string& initialSkin, const std::string& combined) {
        // All components sit on one object, so "#patient" serves for each reference. The initial
        // skin is pasted between quotes, while the combined list is pasted as raw JSON and must be
        // a complete array such as "[]".
        const auto roots = world.LoadObjects(R"({"objects": [{"id": "patient", "name": "Patient", "components": [
            {"type": "Engine.Skeletal.SkeletonAnimation", "_skeletonData": "skeletons/Patient.json", "_initialSkinName": ")" +
                                             initialSkin + R"("},
            {"type": "Curova.SkeletonModule.SkeletonSkinSetter", "_skeletonAnimation": "#patient", "_skinName": "pale"},
            {"type": "Curova.SkeletonModule.SkeletonSkinCombiner", "_skeletonAnimation": "#patient"},
            {"type": "Curova.SkeletonModule.SkeletonCombinedSkinSetter", "_skinSetter": "#patient",
             "_skinCombiner": "#patient", "_combinedSkinName": "SickSkin", "_combinedSkin": )" +
                                             combined + "}]}]}");
        // The at call throws when nothing was loaded, which fails the test here instead of at a
        // later dereference.
        patient = roots.at(0)->GetComponent<Engine::Skeletal::SkeletonAnimation>();
        setter = roots.at(0)->GetComponent<SkeletonSkinSetter>();
        combinedSetter = roots.at(0)->GetComponent<SkeletonCombinedSkinSetter>();
    }

    // The texture each slot shows ("" for nothing), in slot order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Engine::Skeletal::Slot& slot : patient->skeleton()->slots()) {
            // A slot without an attachment and an attachment without a sprite both count as
            // showing nothing.
            const Engine::Sprite* sprite = slot.attachment != nullptr ? slot.attachment->sprite.Get() : nullptr;
            shown.push_back(sprite != nullptr ? sprite->texture()->name() : "");
        }
        return shown;
    }
    // The name of the skin on the skeleton, or an empty string when it has none.
    std::string Worn() const {
        const auto& skin = patient->skeleton()->skin();
        return skin != nullptr ? skin->name() : "";
    }

    // Declared before the world and therefore destroyed after it, because the sprites refer to
    // these textures.
    std::vector<std::unique_ptr<Engine::Texture2D>> textures;
    Engine::Testing::TestWorld world;
    Engine::Testing::LogCapture log;
    Engine::Skeletal::SkeletonAnimation* patient = nullptr;
    SkeletonSkinSetter* setter = nullptr;
    SkeletonCombinedSkinSetter* combinedSetter = nullptr;
};

// Covers both outcomes of SkeletonSkinSetter::Awake by loading two patients in turn.
TEST_F(SkinsFixture, ResetWearsDefaultWithoutAnInitialSkinAndTheInitialSkinWithOne) {
    Load("", "[]");
    EXPECT_EQ(setter->defaultSkin(), "default");
    setter->SetSkin();
    // The skin "pale" holds only a head, so the body shown here comes from the default skin.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"body", "paleHead", "", ""}));
    setter->ResetToDefault();
    EXPECT_EQ(Worn(), "default");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"body", "head", "", ""}));

    Load("pale", "[]");
    EXPECT_EQ(setter->defaultSkin(), "pale");
    // The patient starts in "pale", so another skin is put on first; otherwise the reset would
    // have nothing to prove.
    setter->SetSkin("default");
    setter->ResetToDefault();
    EXPECT_EQ(Worn(), "pale");
}

// Follows the combined skin from Awake to the slots, then off and on again.
TEST_F(SkinsFixture, CombinedSickSkinShowsEveryMarkAndTheHappySkinTakesThemOff) {
    Load("", R"(["default", "red_nose", "bandage"])");
    ASSERT_NE(combinedSetter->currentSkin(), nullptr);
    // Two attachments come from "default" and one each from "red_nose" and "bandage".
    EXPECT_EQ(combinedSetter->currentSkin()->attachments().size(), 4u);
    combinedSetter->SetSkin();
    EXPECT_EQ(Worn(), "SickSkin");
    // Shown in this frame: the skeleton was put in its setup pose and updated.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"body", "head", "nose", "bandage"}));
    setter->SetSkin("default");
    // The default skin has nothing for the two sick slots, so the refresh empties them.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"body", "head", "", ""}));
    combinedSetter->SetSkin();  // may be worn again and again
    EXPECT_EQ(Shown(), (std::vector<std::string>{"body", "head", "nose", "bandage"}));
    // Every listed name exists in the skeleton, so neither the combining nor the changes may warn.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << log.Dump();
}

// An empty list still yields a wearable skin named "SickSkin". Wearing it over "pale" turns
// paleHead back into head, since slots the skin does not fill fall back to the default skin.
TEST_F(SkinsFixture, EmptyCombinedSkinLeavesOnlyTheDefaultAttachments) {
    Load("pale", "[]");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"body", "paleHead", "", ""}));
    combinedSetter->SetSkin();
    EXPECT_EQ(Worn(), "SickSkin");
    EXPECT_TRUE(combinedSetter->currentSkin()->attachments().empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"body", "head", "", ""}));
}

// Checks the two places where a name can be missing: while combining and while setting.
TEST_F(SkinsFixture, UnknownSkinNamesWarnAndChangeNothing) {
    Load("", R"(["red_nose", "spots"])");
    // The combining happens in Awake, so this warning is already logged when Load returns.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[SkeletonSkinCombiner] The skeleton has no skin \"spots\""), 1) << log.Dump();
    EXPECT_EQ(combinedSetter->currentSkin()->attachments().size(), 1u);  // the red nose alone

    // A skin other than the default goes on first, so that staying in it can be told apart from
    // falling back to "default".
    setter->SetSkin("pale");
    setter->SetSkin("golden");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[SkeletonSkinSetter] The skeleton has no skin \"golden\""), 1) << log.Dump();
    EXPECT_EQ(Worn(), "pale");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"body", "paleHead", "", ""}));
}

}  // namespace
}  // namespace Curova::SkeletonModule
