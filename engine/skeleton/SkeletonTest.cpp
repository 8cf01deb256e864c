/*
 * Checks skeletons from their JSON data to the drawn frame. The base fixture puts sprites and a
 * parsed skeleton into the current assets, and its tests drive a bare Skeleton through skins,
 * setup pose and bone transforms. The scene fixture adds an object with a SkeletonAnimation and a
 * child BoneOverride, whose effects show after a world step or a forced update. Textures carry the
 * names of their sprites, so expectations can be written as one texture name per slot. The last
 * test reads a broken document without either fixture.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/BoneOverride.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Skeletal {
namespace {

// The bones form one chain, so the eye rests at (0.5, 1 + 2) in the setup pose. The default skin
// has nothing for the hat slot, and the other skins cover only some of the slots, which makes the
// fallback to the default skin visible. The nod takes the head's rotation from 0 to 30 degrees in
// one second, and the tests count on 15 degrees half-way.
constexpr const char* kPatient = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1},
            {"name": "head", "parent": "body", "y": 2}, {"name": "eye", "parent": "head", "x": 0.5}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "head", "bone": "head", "attachment": "head"},
            {"name": "hat", "bone": "head", "attachment": "hat"},
            {"name": "eye", "bone": "eye", "attachment": "eye", "color": [1, 1, 1, 0.5]}],
  "skins": {
    "default": {"body": {"body": {"sprite": "sprites/body.png"}}, "head": {"head": {"sprite": "sprites/head.png"}},
                "eye": {"eye": {"sprite": "sprites/eye.png", "x": 0.1}}},
    "sick": {"body": {"body": {"sprite": "sprites/sickBody.png"}}, "head": {"head": {"sprite": "sprites/sickHead.png"}}},
    "hat": {"hat": {"hat": {"sprite": "sprites/hat.png", "y": 0.5}}},
    "glasses": {"eye": {"eye": {"sprite": "sprites/glasses.png"}}, "body": {"body": {"sprite": "sprites/vest.png"}}}
  },
  "animations": {"nod": {"bones": {"head": {"rotation": [[0, 0, 30, 30], [1, 30, 30, 30]]}}},
                 "shake": {"length": 0.5, "bones": {"head": {"x": [[0, 0], [0.5, 1]]}}}}
})";

// The base layer nods while idle and shakes once on "Shake"; the "Cabinet" layer starts at weight
// 0, so its state's animation waits until the layer weighs something.
constexpr const char* kPatientController = R"({
  "parameters": [{"name": "Shake", "type": "Trigger"}],
  "layers": [
    {"name": "Base", "states": [
       {"name": "Idle", "animation": {"name": "nod", "loop": true},
        "transitions": [{"to": "Shake", "conditions": [{"parameter": "Shake", "mode": "If"}]}]},
       {"name": "Shake", "clip": {"length": 0.5}, "animation": {"name": "shake"},
        "transitions": [{"to": "Idle", "exitTime": 1}]}]},
    {"name": "Cabinet", "weight": 0, "states": [{"name": "Rest", "animation": {"name": "shake"}}]}
  ]
})";

// The order matters: a name's index here is its texture's index in `textures`, and the draw test
// picks 3, 4 and 2 for sickBody, sickHead and eye.
constexpr const char* kSprites[] = {"body", "head", "eye", "sickBody", "sickHead", "hat", "glasses", "vest"};

// `data` stays null until SetUp has loaded it, and it belongs to the assets, not to the fixture.
class SkeletonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSkeletonTypes(TypeRegistry::Instance());
        // The sprites go in before the skeleton is read, because Read reports an attachment whose
        // sprite cannot be found.
        for (const char* name : kSprites) {
            textures.push_back(std::make_unique<Texture2D>(4, 4));
            textures.back()->SetName(name);
            Assets::Current().Adopt(Sprite::Create(*textures.back(), Rect(0, 0, 4, 4)), std::string("sprites/") + name + ".png");
        }
        // Adopting the parsed skeleton under its path lets Load, and the `_skeletonData` field of
        // the scene below, find it without a file on disk.
        Assets::Current().Adopt(SkeletonData::Read(Json::parse(kPatient), "skeletons/Patient.json"), "skeletons/Patient.json");
        data = Assets::Current().Load<SkeletonData>("skeletons/Patient.json");
    }

    // Name of the texture each slot shows ("" for nothing), in slot order.
    static std::vector<std::string> Shown(const Skeleton& skeleton) {
        std::vector<std::string> shown;
        for (const Slot& slot : skeleton.slots()) {
            // A slot without an attachment and an attachment without a sprite both give the empty
            // name.
            const Sprite* sprite = slot.attachment != nullptr ? slot.attachment->sprite.Get() : nullptr;
            shown.push_back(sprite != nullptr ? sprite->texture()->name() : "");
        }
        return shown;
    }

    // Declared before `world` and so destroyed after it, since the sprites are made from these
    // textures. Holding them by pointer keeps their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<Texture2D>> textures;
    Testing::TestWorld world;
    Testing::LogCapture log;
    SkeletonData* data = nullptr;
};

TEST_F(SkeletonFixture, CombinedSkinHoldsTheAttachmentsOfBoth) {
    ASSERT_NE(data, nullptr) << log.Dump();
    Skeleton skeleton(*data);
    // No skin is set yet, so the attachments come from the default skin, which lacks a hat.
    EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"body", "head", "", "eye"}));

    auto combined = std::make_shared<Skin>("HatAndGlasses");
    combined->AddSkin(*data->FindSkin("hat"));
    combined->AddSkin(*data->FindSkin("glasses"));
    // One attachment from the hat skin and two from the glasses skin, with no key in common.
    EXPECT_EQ(combined->attachments().size(), 3u);
    skeleton.SetSkin(combined);
    skeleton.SetSlotsToSetupPose();
    // Neither source skin has a head, so that slot falls back to the default skin.
    EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"vest", "head", "hat", "glasses"}));

    // A later skin replaces what an earlier one put under the same slot and name.
    auto sickWithVest = std::make_shared<Skin>("SickWithVest");
    sickWithVest->AddSkin(*data->FindSkin("sick"));
    sickWithVest->AddSkin(*data->FindSkin("glasses"));
    skeleton.SetSkin(sickWithVest);
    skeleton.SetSlotsToSetupPose();
    // Order decides the body slot: the sick skin brought sickBody, then the glasses skin put the
    // vest under the same key. The hat goes, as neither source skin nor the default one has it.
    EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"vest", "sickHead", "", "glasses"}));

    // An empty skin shows the default skin's attachments.
    skeleton.SetSkin(std::make_shared<Skin>("Empty"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"body", "head", "", "eye"}));
}

TEST_F(SkeletonFixture, SetupPoseAfterASkinChange) {
    Skeleton skeleton(*data);
    ASSERT_TRUE(skeleton.SetSkin("sick"));  // first skin: the setup attachments come from it
    EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"sickBody", "sickHead", "", "eye"}));
    ASSERT_TRUE(skeleton.SetAttachment("body", ""));
    ASSERT_TRUE(skeleton.SetSkin("hat"));  // only what the sick skin put there could change
    // The cleared body stays empty, and the head keeps its sick sprite because the hat skin has
    // none to replace it. The hat slot held nothing from the sick skin, so it is not filled yet.
    EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"", "sickHead", "", "eye"}));
    skeleton.SetSlotsToSetupPose();
    // The reset looks up each slot's setup attachment again, in the hat skin and then in the
    // default one, so no sick part is left.
    EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"body", "head", "hat", "eye"}));
    EXPECT_FALSE(skeleton.SetSkin("nope"));
    // A failed SetSkin leaves the current skin in place.
    EXPECT_EQ(skeleton.skin()->name(), "hat");
    EXPECT_FALSE(skeleton.SetAttachment("hat", "cap"));
    EXPECT_FLOAT_EQ(skeleton.FindSlot("eye")->color.a, 0.5f);
}

TEST_F(SkeletonFixture, WorldTransformsFollowTheBoneChainAndAnimations) {
    Skeleton skeleton(*data);
    // The constructor has already placed the bones; no update has been asked for at this point.
    EXPECT_EQ(skeleton.FindBone("eye")->world.GetPosition(), Vector3(0.5f, 3.f, 0.f));
    skeleton.ApplyAnimation(*data->FindAnimation("nod"), 0.5f, true);
    EXPECT_NEAR(skeleton.FindBone("head")->pose.rotation, 15.f, 1e-4f);
    skeleton.FindBone("head")->pose.rotation = 90.f;
    // Writing to a pose leaves the world transforms as they were until this call. With the head
    // turned by 90 degrees, the eye's offset (0.5, 0) becomes (0, 0.5), so the eye ends at (0, 3 +
    // 0.5).
    skeleton.UpdateWorldTransform();
    const Vector3 eye = skeleton.FindBone("eye")->world.GetPosition();
    EXPECT_NEAR(eye.x, 0.f, 1e-5f);
    EXPECT_NEAR(eye.y, 3.5f, 1e-5f);
    // In the one-second nod, 1.5 s wraps to 0.5 s. The result is 15 and not 105, because the curve
    // is an offset from the setup rotation and not from the 90 set by hand.
    skeleton.ApplyAnimation(*data->FindAnimation("nod"), 1.5f, true);  // loops
    EXPECT_NEAR(skeleton.FindBone("head")->pose.rotation, 15.f, 1e-4f);
    skeleton.SetBonesToSetupPose();
    EXPECT_FLOAT_EQ(skeleton.FindBone("head")->pose.rotation, 0.f);
}

class SkeletonSceneFixture : public SkeletonFixture {
protected:
    void SetUp() override {
        // Has to come first: it registers the component types that the JSON names and adopts the
        // skeleton they refer to.
        SkeletonFixture::SetUp();
        const auto roots = world.LoadObjects(R"({"objects": [{"id": "patient", "name": "Patient",
            "components": [{"type": "Engine.Skeletal.SkeletonAnimation", "_skeletonData": "skeletons/Patient.json",
                            "_initialSkinName": "sick"}],
            "children": [{"name": "HeadOverride", "transform": {"position": [0, 4], "rotation": 90},
                          "components": [{"type": "Engine.Skeletal.BoneOverride", "_boneName": "head", "_weight": 0.5}]}]}]})");
        patient = roots.at(0)->GetComponent<SkeletonAnimation>();
        headOverride = roots.at(0)->GetComponentInChildren<BoneOverride>();
    }

    SkeletonAnimation* patient = nullptr;
    BoneOverride* headOverride = nullptr;
};

TEST_F(SkeletonSceneFixture, BoneOverrideAtHalfWeightPutsTheBoneHalfWay) {
    ASSERT_NE(patient, nullptr) << log.Dump();
    EXPECT_EQ(patient->initialSkinName(), "sick");
    EXPECT_EQ(patient->skeleton()->skin()->name(), "sick");
    world.Step();
    // Read again after each later step, so this reference relies on the skeleton keeping its bone
    // objects in place.
    const Bone& head = *patient->skeleton()->FindBone("head");
    EXPECT_FLOAT_EQ(head.pose.y, 3.f);  // 2 and 4 half-way
    EXPECT_FLOAT_EQ(head.pose.rotation, 45.f);
    // The body's 1, the head's blended 3, and the height of the eye's 0.5 offset turned by 45
    // degrees, about 0.354, make about 4.354.
    EXPECT_NEAR(patient->skeleton()->FindBone("eye")->world.GetPosition().y, 1.f + 3.f + 0.5f * std::sin(45.f * Mathf::Deg2Rad), 1e-4f);

    headOverride->SetWeight(0.f);
    world.Step();
    // The blend starts from the setup pose again, not from the 3 that the last step left.
    EXPECT_FLOAT_EQ(head.pose.y, 2.f);
    headOverride->SetWeight(1.f);
    // The weight stays at 1, so only the disabled state can bring the bone back to 2.
    headOverride->SetEnabled(false);
    world.Step();
    EXPECT_FLOAT_EQ(head.pose.y, 2.f);
    headOverride->SetEnabled(true);
    patient->ForceUpdate();  // shows at once, without a frame
    EXPECT_FLOAT_EQ(head.pose.y, 4.f);
}

TEST_F(SkeletonSceneFixture, AnimationPlaysUnderTheOverrides) {
    ASSERT_TRUE(patient->SetAnimation("nod", true));
    EXPECT_FALSE(patient->SetAnimation("dance", true));
    // At half weight the override would pull the rotation towards its own 90 degrees and hide the
    // nod's value.
    headOverride->SetWeight(0.f);
    world.StepSeconds(0.5f);
    // The nod turns 30 degrees a second, so a tolerance of 0.5 allows for a sixtieth of a second
    // of difference in time.
    EXPECT_NEAR(patient->skeleton()->FindBone("head")->pose.rotation, 15.f, 0.5f);
}

TEST_F(SkeletonSceneFixture, AnimatorStatesPlayTheSkeletonsAnimations) {
    Assets::Current().Adopt(Animation::AnimatorController::Read(Json::parse(kPatientController), "animators/Patient.json"),
                            "animators/Patient.json");
    auto* animator = patient->gameObject().AddComponent<Animation::Animator>();
    animator->SetRuntimeAnimatorController(Assets::Current().Load<Animation::AnimatorController>("animators/Patient.json"));
    world.Step();
    EXPECT_EQ(patient->animationName(), "nod");
    animator->SetTrigger("Shake");
    world.Step();
    EXPECT_EQ(patient->animationName(), "shake");
    // Exit time 1 is the end of the 0.5 s clip, which 0.6 s passes with a little to spare.
    world.StepSeconds(0.6f);  // the shake ends, the nod comes back
    EXPECT_EQ(patient->animationName(), "nod");

    animator->SetLayerWeight(1, 1.f);  // the cabinet layer's current state plays when it gains weight
    // There is no step in between: gaining weight starts the layer's animation at once, in place
    // of the base layer's nod.
    EXPECT_EQ(patient->animationName(), "shake");
    animator->SetLayerWeight(1, 0.5f);  // no restart while it keeps weight
    world.Step();
    EXPECT_GT(patient->time(), 0.f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[Animator]"), 0) << log.Dump();
}

TEST_F(SkeletonSceneFixture, SlotsAreDrawnAsSpritesInSlotOrder) {
    NullRenderBackend backend;
    RenderSystem::Current().SetBackend(&backend);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    world.Step();
    const std::vector<DrawCommand> draws = backend.LastFramePieces();
    ASSERT_EQ(draws.size(), 3u);  // the sick body and head, and the eye; no hat in this skin
    const std::vector<const Texture2D*> expected = {textures[3].get(), textures[4].get(), textures[2].get()};
    for (std::size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i].texture, expected[i]->handle()) << i;
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(draws[2].vertices[0].color.a, 128);  // the eye slot's colour
    const Bounds box = patient->bounds();
    // The override at half weight puts the head 3 units above the body, so a box around both is
    // taller than that.
    EXPECT_GT(box.size().y, 3.f);
    RenderSystem::Current().SetBackend(nullptr);
}

TEST(SkeletonData, ProblemsOfASkeletonFileAreListedTogether) {
    Testing::TestWorld world;
    RegisterSkeletonTypes(TypeRegistry::Instance());
    try {
        // Each entry breaks a different rule: "arm" names a parent listed after it, and "root"
        // appears twice. The slot "hand" has a bad bone, yet its attachment is still checked,
        // which yields the messages about the sprite and the "size" key.
        SkeletonData::Read(Json::parse(R"({
          "bones": [{"name": "arm", "parent": "root"}, {"name": "root"}, {"name": "root"}],
          "slots": [{"name": "hand", "bone": "leg"}],
          "skins": {"default": {"foot": {"shoe": {}}, "hand": {"glove": {"sprite": "sprites/none.png", "size": 2}}}},
          "animations": {"wave": {"bones": {"tail": {"rotation": [[0, 0]]}}}}})"),
                           "skeletons/Bad.json");
        FAIL() << "no error";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        for (const char* expected : {"skeletons/Bad.json", "parent \"root\" is not a bone listed before",
                                     "a bone needs a name of its own", "bone \"leg\" does not exist",
                                     "slot \"foot\" does not exist", "sprites/none.png", "unknown attachment key \"size\"",
                                     "bone \"tail\" does not exist"}) {
            EXPECT_NE(message.find(expected), std::string::npos) << expected << "\n" << message;
        }
    }
}

}  // namespace
}  // namespace Engine::Skeletal
