/*
 * Runs the resolver in a test world against a fake device, with time moved by hand. Each test
 * scripts the device's grants and prompt answers, places the resolver as content would, then steps
 * the world past the resolver's waits: one second after a prompt and 0.1 s between polls. The
 * steps are a little longer than those waits, for example 1.1 s and 0.15 s, so that the awaited
 * change has happened when it is checked. Checks read the fake's records, the captured log and a
 * count of the final event.
 */
#include "utils/android/AndroidPermissionsResolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/delegates/Listener.h"
#include "engine/platform/Application.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "framework/testing/TemporaryContent.h"
#include "utils/android/AndroidTypes.h"
#include "utils/android/DemoPermission.h"

namespace Utils::AndroidPermissions {
namespace {

using Engine::Testing::FakeDeviceBridge;
constexpr const char* kCamera = "android.permission.CAMERA";

// A configuration with a critical camera and a non-critical microphone, dialog texts in English,
// and a fake device whose answers each test scripts.
class AndroidPermissionsResolverTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the world exists before the fake
    // device is installed. The types and content files must be in place before Place loads an
    // object that uses them.
    AndroidPermissionsResolverTest() : _device(FakeDeviceBridge::Install()) {
        Engine::Application::SetDataFolders(_data / "data", _data / "cache");
        RegisterAndroidTypes(Engine::TypeRegistry::Instance());
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        _content.Write("localization/English.json", R"({"name": "English", "code": "en", "terms": {
            "Ask/Title": "Camera", "Ask/Message": "The game needs the camera", "Ask/Yes": "Ask again",
            "Denied/Title": "Camera off", "Denied/Message": "Turn it on in the settings", "Denied/Yes": "Settings"}})");
        _content.Write("resources/PermissionsConfiguration.asset.json", R"({
            "$type": "Utils.AndroidPermissions.PermissionsConfiguration",
            "_permissions": [
                {"IsCritical": false, "PermissionType": "RECORD_AUDIO"},
                {"IsCritical": true, "PermissionType": "CAMERA",
                 "TextsForDenied": {"TitleTerm": "Denied/Title", "MessageTerm": "Denied/Message", "YesTextTerm": "Denied/Yes"},
                 "TextsForAsk": {"TitleTerm": "Ask/Title", "MessageTerm": "Ask/Message", "YesTextTerm": "Ask/Yes"}}]})");
    }
    // The body runs before the members are destroyed, so the application stops using the temporary
    // folders before `_data` goes away.
    ~AndroidPermissionsResolverTest() override { Engine::Application::SetDataFolders({}, {}); }

    // The resolver's object as content places it; the sequence starts with the next frame.
    AndroidPermissionsResolver& Place(bool requestCriticalPermissions = true) {
        _world.LoadObjects(R"({"objects": [{"name": "Permissions", "components": [
            {"type": "Utils.AndroidPermissions.AndroidPermissionsResolver", "_requestCriticalPermissions": )" +
                           std::string(requestCriticalPermissions ? "true" : "false") + "}]}]}");
        AndroidPermissionsResolver* resolver = AndroidPermissionsResolver::Instance();
        // Added before the first step, because the event can be raised in that very frame and
        // would otherwise go uncounted.
        resolver->inspectorEvent().AddListener(Engine::Listener<>::Of([this] { ++_granted; }));
        return *resolver;
    }

    Engine::Testing::TempFolder _data;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::TestWorld _world;
    FakeDeviceBridge& _device;
    Engine::Testing::LogCapture _log;
    int _granted = 0;
};

// The microphone is skipped as non-critical and the camera as granted, so the sequence never
// reaches a wait and one step is enough.
TEST_F(AndroidPermissionsResolverTest, WithEveryCriticalPermissionGrantedTheEventComesInTheFirstFrame) {
    _device.granted = {kCamera};
    Place();
    _world.Step();
    EXPECT_EQ(_granted, 1);
    EXPECT_TRUE(_device.requested.empty()) << "no prompt, and never one for the non-critical microphone";
    EXPECT_TRUE(_log.Contains("Begin check permissions"));
    EXPECT_TRUE(_log.Contains("All critical permissions was granted"));
}

// No permission is granted here, which shows that the event depends on the switch alone.
TEST_F(AndroidPermissionsResolverTest, WithTheSequenceOffTheEventComesAtOnceAndNothingIsAsked) {
    Place(false);
    _world.Step();
    EXPECT_EQ(_granted, 1);
    EXPECT_TRUE(_device.requested.empty());
}

TEST_F(AndroidPermissionsResolverTest, ARefusalThatMayBeAskedAgainExplainsAndAsksAgain) {
    // The answers are used in order: the first refuses but allows another prompt, which gives
    // Cancel, and the second grants.
    _device.prompts[kCamera] = {{/*grant=*/false, /*rationale=*/true}, {/*grant=*/true, /*rationale=*/true}};
    Place();
    _world.Step();
    EXPECT_EQ(_device.requested, std::vector<std::string>{kCamera});
    // With the 0.2 s step below this makes 1.1 s, so the two checks lie on either side of the
    // one-second wait.
    _world.StepSeconds(0.9f);
    EXPECT_TRUE(_device.dialogs.empty()) << "the answer is read a second after the prompt";
    _world.StepSeconds(0.2f);
    ASSERT_EQ(_device.dialogs.size(), 1u);
    EXPECT_EQ(_device.dialogs[0].title, "Camera");
    EXPECT_EQ(_device.dialogs[0].message, "The game needs the camera");
    EXPECT_EQ(_device.dialogs[0].button, "Ask again");
    EXPECT_TRUE(_log.Contains("***** android.permission.CAMERA permission is Cancel"));
    _world.StepSeconds(1);
    EXPECT_EQ(_device.requested.size(), 1u) << "the dialog waits for its button";
    _device.PressDialog();
    // Long enough for one 0.1 s poll to notice the press, which leads straight to the second
    // prompt.
    _world.StepSeconds(0.15f);
    EXPECT_EQ(_device.requested.size(), 2u);
    EXPECT_EQ(_granted, 0);
    // Covers the second after the new prompt and the sequence's next poll of its flag. The event
    // was still missing above because the answer had not been read yet.
    _world.StepSeconds(1.1f);
    EXPECT_EQ(_granted, 1);
}

TEST_F(AndroidPermissionsResolverTest, ARefusalForGoodSendsToTheSettingsWhereAGrantEndsTheWait) {
    // Refused with no rationale, which the resolver reads as Deny.
    _device.prompts[kCamera] = {{/*grant=*/false, /*rationale=*/false}};
    Place();
    _world.Step();
    _world.StepSeconds(1.1f);
    ASSERT_EQ(_device.dialogs.size(), 1u);
    EXPECT_EQ(_device.dialogs[0].title, "Camera off");
    EXPECT_EQ(_device.dialogs[0].button, "Settings");
    _device.PressDialog();
    _world.StepSeconds(0.15f);
    EXPECT_EQ(_device.settingsOpened, 1);
    Engine::Application::NotifyFocusChanged(false);  // the settings page is in front
    _world.StepSeconds(0.5f);
    // The grant and the return of the focus both come before the next step. The retry therefore
    // finds the permission granted, sets the flag itself, and its request ends without a prompt or
    // an answer.
    _device.granted.insert(kCamera);
    Engine::Application::NotifyFocusChanged(true);
    _world.StepSeconds(0.3f);
    EXPECT_EQ(_granted, 1);
    EXPECT_EQ(_device.requested.size(), 1u) << "a granted permission is not prompted for again";
    // Two more seconds would reveal a leftover routine that raised the event again.
    _world.StepSeconds(2);
    EXPECT_EQ(_granted, 1);
}

TEST_F(AndroidPermissionsResolverTest, ComingBackFromTheSettingsWithoutAGrantAsksAgain) {
    // The first answer gives Deny and the second, used by the retry, grants.
    _device.prompts[kCamera] = {{false, false}, {true, true}};
    Place();
    _world.Step();
    _world.StepSeconds(1.1f);
    _device.PressDialog();
    _world.StepSeconds(0.15f);
    Engine::Application::NotifyFocusChanged(false);
    // One frame without the focus is enough, because the waiting routine looks at it once per
    // frame.
    _world.Step();
    Engine::Application::NotifyFocusChanged(true);
    // The permission is still missing when the focus returns, so the retry prompts again, unlike
    // in the test before.
    _world.StepSeconds(0.1f);
    EXPECT_EQ(_device.requested.size(), 2u);
    _world.StepSeconds(1.1f);
    EXPECT_EQ(_granted, 1);
}

TEST_F(AndroidPermissionsResolverTest, SingleRequestsAnswerOnlyWhatWasNotGrantedYet) {
    AndroidPermissionsResolver& resolver = Place(false);
    _world.Step();
    std::vector<StatusPermission> answers;
    _device.granted = {kCamera};
    resolver.RequestPermission(resolver.GetPermission(AndroidPermission::CAMERA),
                               [&](StatusPermission status) { answers.push_back(status); });
    // Longer than the one-second wait, so an answer would have arrived by now if one were coming.
    _world.StepSeconds(1.5f);
    EXPECT_TRUE(answers.empty()) << "granted already: no callback";
    EXPECT_TRUE(_device.requested.empty());

    // The configuration lists only the microphone and the camera, so this entry is built on the
    // spot with default fields and the requested type.
    const PermissionProperty unlisted = resolver.GetPermission(AndroidPermission::ACCESS_FINE_LOCATION);
    EXPECT_FALSE(unlisted.IsCritical);
    EXPECT_EQ(unlisted.PermissionType, AndroidPermission::ACCESS_FINE_LOCATION);
    EXPECT_EQ(unlisted.TextsForAsk.TitleTerm, "");
    // No prompt is scripted for the microphone. The Cancel expected below means that the fake then
    // refuses and reports that it may be asked again.
    resolver.RequestPermission(resolver.GetPermission(AndroidPermission::RECORD_AUDIO),
                               [&](StatusPermission status) { answers.push_back(status); });
    _world.StepSeconds(1.1f);
    EXPECT_EQ(answers, std::vector<StatusPermission>{StatusPermission::Cancel});
    EXPECT_EQ(resolver.GetPermission(AndroidPermission::RECORD_AUDIO).PermissionName(),
              "android.permission.RECORD_AUDIO");
}

// The resolver is placed with its sequence off, so the one dialog counted at the end comes from
// the demo's own request. The label shows spaces where the log keeps the underscores.
TEST_F(AndroidPermissionsResolverTest, TheDemoShowsThePermissionsNameAndLogsTheOutcome) {
    _device.prompts["android.permission.ACCESS_FINE_LOCATION"] = {{false, false}};
    Place(false);
    _world.LoadObjects(R"({"objects": [{"name": "Demo", "rect": {}, "components": [
        {"type": "Engine.UI.Text"}, {"type": "DemoPermission", "_text": "#demo", "_typePermission": "ACCESS_FINE_LOCATION"}],
        "id": "demo"}]})");
    Engine::GameObject* demo = Engine::GameObject::Find("Demo");
    EXPECT_EQ(demo->GetComponent<Engine::UI::Text>()->text(), "ACCESS FINE LOCATION");
    demo->GetComponent<DemoPermission>()->RequestPermission();
    _world.StepSeconds(1.1f);
    EXPECT_TRUE(_log.Contains("ACCESS_FINE_LOCATION is Deny"));
    EXPECT_EQ(_device.dialogs.size(), 1u) << "the denied dialog of an unlisted permission, without texts";
}

}  // namespace
}  // namespace Utils::AndroidPermissions
