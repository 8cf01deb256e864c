/*
 * Drives the rating gate from outside, by touches on a scene built from JSON, and judges it by
 * what a player would notice: the label texts, the panel's position and the addresses handed to a
 * recording opener. The fixture prepares settings, types and scene; a test then sends a request
 * through RateUs, steps the world past the slide, reads the sum off the screen and taps a computed
 * point. Time advances through explicit steps, so each wait has to be longer than the slide it
 * covers. Two of the tests are statistical and run thousands of requests in one world.
 */
#include "parents/rate/StandartRateUsGate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "parents/rate/RateTypes.h"
#include "parents/rate/RateUs.h"

namespace Curova::Rate {
namespace {

// Written into the settings asset and expected back from the opener, so a match shows that the
// address came through the configuration.
constexpr const char* kStoreUrl = "https://store.test/curova";

// A gate whose panel is 1000 by 700 in the middle of the 1920 by 1080 screen: the sum at its top,
// three answer buttons of 240 by 160 side by side, a close button in its top right corner.
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
  {"name": "Rate", "components": [{"type": "Curova.Rate.StandartRateUs"}]},
  {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
   "children": [
    {"name": "Gate", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Curova.Rate.StandartRateUsGate", "_fadeGroup": "#fade/Engine.UI.CanvasGroup",
       "_parentalGatePanel": "#panel", "_equationText": "#sum/Engine.UI.Text", "_closeButtons": ["#close/Engine.UI.Button"],
       "_answerButtons": ["#a0/Engine.UI.Button", "#a1/Engine.UI.Button", "#a2/Engine.UI.Button"]}],
     "children": [
      {"id": "fade", "name": "Fade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Engine.UI.CanvasGroup"}, {"type": "Engine.UI.Image"}],
       "children": [
        {"id": "panel", "name": "Panel", "rect": {"sizeDelta": [1000, 700]}, "components": [{"type": "Engine.UI.Image"}],
         "children": [
          {"id": "sum", "name": "Sum", "rect": {"sizeDelta": [600, 150], "anchoredPosition": [0, 180]},
           "components": [{"type": "Engine.UI.Text", "raycastTarget": false}]},
          {"id": "a0", "name": "Answer0", "rect": {"sizeDelta": [240, 160], "anchoredPosition": [-300, -120]},
           "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}],
           "children": [{"name": "Label", "rect": {}, "components": [{"type": "Engine.UI.Text", "raycastTarget": false}]}]},
          {"id": "a1", "name": "Answer1", "rect": {"sizeDelta": [240, 160], "anchoredPosition": [0, -120]},
           "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}],
           "children": [{"name": "Label", "rect": {}, "components": [{"type": "Engine.UI.Text", "raycastTarget": false}]}]},
          {"id": "a2", "name": "Answer2", "rect": {"sizeDelta": [240, 160], "anchoredPosition": [300, -120]},
           "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}],
           "children": [{"name": "Label", "rect": {}, "components": [{"type": "Engine.UI.Text", "raycastTarget": false}]}]},
          {"id": "close", "name": "Close", "rect": {"sizeDelta": [140, 140], "anchoredPosition": [420, 270]},
           "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]}]}]}]})";

class StandartRateUsGateTest : public ::testing::Test {
protected:
    // The order counts: the settings file exists before the content root points at its folder, and
    // the component types are registered before the scene that names them is loaded.
    StandartRateUsGateTest() {
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_data / "PlayerPrefs.json"));
        std::filesystem::create_directories(_content / "settings");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it.
        std::ofstream(_content / "settings/RateConfiguration.asset.json")
            << R"({"$type": "Curova.Rate.RateConfiguration", "_rateUrlIOS": ")" << kStoreUrl << "\"}";
        Engine::Assets::SetContentRoot(_content.path());
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        Engine::EventSystems::RegisterInputTypes(Engine::TypeRegistry::Instance());
        RegisterRateTypes(Engine::TypeRegistry::Instance());
        // A fixed seed makes the random taps drawn below repeat from run to run.
        Engine::Random::InitState(36);
        auto roots = _world.LoadObjects(kScene);
        // The roots come in scene order: EventSystem, Rate, Canvas.
        Engine::Transform& canvas = roots.at(2)->transform();
        _panel = &canvas.Find("Gate/Fade/Panel")->gameObject();
        _sum = canvas.Find("Gate/Fade/Panel/Sum")->gameObject().GetComponent<Engine::UI::Text>();
        // The labels are stored left to right, so an index into _answers is also the index
        // AnswerPoint takes.
        for (const char* name : {"Answer0", "Answer1", "Answer2"}) {
            Engine::Transform* answer = canvas.Find(std::string("Gate/Fade/Panel/") + name);
            _answers.push_back(answer->Find("Label")->gameObject().GetComponent<Engine::UI::Text>());
        }
        _world.Step();
    }

    // Press and release each get a step of their own, so a tap takes two frames and a moving panel
    // travels on in between.
    void Tap(Engine::Vector2 at) {
        Engine::InputInjector::BeginTouch(1, at);
        _world.Step();
        Engine::InputInjector::EndTouch(1, at);
        _world.Step();
    }
    // The screen point of an answer button of the shown panel.
    static Engine::Vector2 AnswerPoint(int index) { return {960.f + 300.f * (index - 1), 540.f - 120.f}; }
    // The screen's centre plus the button's offset in the panel, (1380, 810); like AnswerPoint it
    // holds only while the panel stands at its show position.
    static Engine::Vector2 ClosePoint() { return {960.f + 420.f, 540.f + 270.f}; }

    // Reads the operands back from the label, so "7+12=" gives 19. The whole text has to match,
    // and a mismatch is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    int Sum() const {
        std::smatch parts;
        const std::string& text = _sum->text();
        EXPECT_TRUE(std::regex_match(text, parts, std::regex(R"((\d+)\+(\d+)=)"))) << text;
        return std::stoi(parts[1]) + std::stoi(parts[2]);
    }
    // Finds the right button by comparing labels with the sum on screen, without asking the gate
    // for its answer. It gives -1 when no label matches.
    int RightButton() const {
        for (int i = 0; i < 3; ++i) {
            if (std::stoi(_answers[i]->text()) == Sum()) return i;
        }
        return -1;
    }
    void Request() { RateUs::Instance()->ForceShowRate(); }
    // The exact comparison with 0 is deliberate: a panel one frame short of its place does not
    // count as shown.
    bool Shown() const { return _panel->activeSelf() && _panel->transform().localPosition().y == 0; }

    // Members are destroyed in reverse order, so the world goes before the two folders that hold
    // its prefs and settings.
    Engine::Testing::TempFolder _data;
    Engine::Testing::TempFolder _content;
    Engine::Testing::TestWorld _world;
    Engine::RecordingUrlOpener& _opener = Engine::RecordingUrlOpener::Install();
    Engine::GameObject* _panel = nullptr;
    Engine::UI::Text* _sum = nullptr;
    std::vector<Engine::UI::Text*> _answers;
};

// Requests follow each other after a single step, long before a slide could end, so each one
// replaces the flow of the one before and only the texts are examined.
TEST_F(StandartRateUsGateTest, TenThousandTasksKeepTheirRanges) {
    std::map<bool, int> wrongAnswersEqual;
    for (int task = 0; task < 10000; ++task) {
        Request();
        _world.Step();
        std::smatch parts;
        const std::string text = _sum->text();
        ASSERT_TRUE(std::regex_match(text, parts, std::regex(R"((\d+)\+(\d+)=)"))) << text;
        const int left = std::stoi(parts[1]), right = std::stoi(parts[2]), sum = left + right;
        ASSERT_GE(left, 5);
        ASSERT_GE(right, 5);
        ASSERT_GE(sum, 10);
        ASSERT_LE(sum, 29);
        std::vector<int> wrong;
        for (Engine::UI::Text* label : _answers) {
            const int value = std::stoi(label->text());
            ASSERT_GE(value, 10);
            ASSERT_LE(value, 29);
            // Equal labels are both kept. With three labels, two entries here mean that exactly
            // one label shows the sum.
            if (value != sum) wrong.push_back(value);
        }
        ASSERT_EQ(wrong.size(), 2u) << "one right answer, two wrong ones";
        // Counts how often the two wrong answers coincide, which is allowed. The tolerance used
        // below is about 4.5 standard deviations for 10000 draws.
        ++wrongAnswersEqual[wrong[0] == wrong[1]];
    }
    // Two independent draws from the 19 wrong values are equal once in 19.
    EXPECT_NEAR(wrongAnswersEqual[true] / 10000.0, 1.0 / 19, 0.01);
}

TEST_F(StandartRateUsGateTest, RandomTapsOpenTheStoreOnlyAfterTheRightAnswer) {
    int rightOnButton[3] = {};
    int opened = 0, hiddenByAnswer = 0;
    const int gates = 2000;
    for (int gate = 0; gate < gates; ++gate) {
        Request();
        _world.StepSeconds(0.55f);
        ASSERT_TRUE(Shown());
        const int right = RightButton();
        ++rightOnButton[right];
        const std::size_t openedBefore = _opener.opened.size();
        // A random tap meets an answer or the close button with a chance of (3 * 240 * 160 + 140 *
        // 140) / (1920 * 1080), about 6.5%. A run of 400 misses is therefore practically
        // impossible, and the cap just keeps a stuck gate from looping forever.
        bool tappedRight = false, tappedAnswer = false;
        // Taps anywhere on the screen, one every few frames, until the gate hides.
        for (int tap = 0; tap < 400 && _panel->activeSelf(); ++tap) {
            const Engine::Vector2 at{Engine::Random::Range(0.f, 1919.f), Engine::Random::Range(0.f, 1079.f)};
            // Taken before the tap, because the tap itself may start the hide. An answer counts
            // only on a resting panel, and tappedAnswer keeps the first one.
            const bool onPanel = _panel->activeSelf() && _panel->transform().localPosition().y == 0;
            for (int i = 0; i < 3 && onPanel && !tappedAnswer; ++i) {
                const Engine::Vector2 p = AnswerPoint(i);
                // Half the button's size each way. A tap at (700, 450) is 40 and 30 away from
                // button 0 at (660, 420), so it hits.
                if (std::abs(at.x - p.x) < 120 && std::abs(at.y - p.y) < 80) {
                    tappedAnswer = true;
                    tappedRight = i == right;
                }
            }
            // Counted anew for each tap, so an opening is tied to the tap that caused it.
            const std::size_t openedBeforeTap = _opener.opened.size();
            Tap(at);
            if (_opener.opened.size() > openedBeforeTap) {
                ASSERT_TRUE(tappedRight) << "the store opens only after the right answer";
                ASSERT_TRUE(_panel->activeSelf()) << "opened before the hide";
            }
        }
        _world.StepSeconds(0.6f);
        ASSERT_FALSE(_panel->activeSelf());
        EXPECT_LE(_opener.opened.size(), openedBefore + 1);
        if (_opener.opened.size() > openedBefore) {
            EXPECT_EQ(_opener.opened.back(), kStoreUrl);
            ++opened;
        }
        // Gates ended by the close button stay out of the sample, as they say nothing about
        // answers.
        if (tappedAnswer) ++hiddenByAnswer;
    }
    // One answer button of three is right: the store opens for about a third of the gates an
    // answer closed (binomial, p = 1/3, five standard deviations).
    const double n = hiddenByAnswer, expected = n / 3, sd = std::sqrt(n * (1.0 / 3) * (2.0 / 3));
    // For 1800 answered gates the expected count is 600 and the deviation 20, so up to 700
    // openings pass. A gate that also opened on wrong answers would go far beyond that.
    EXPECT_LE(opened, expected + 5 * sd);
    // The right answer lands on each button equally often: chi-square, 2 degrees of freedom,
    // below 13.8 (p = 0.001).
    double chiSquare = 0;
    // Each button expects 2000 / 3, about 666.7. Counts of 700, 650 and 650 would give (1111 + 278
    // + 278) / 666.7, about 2.5.
    for (int count : rightOnButton) chiSquare += std::pow(count - gates / 3.0, 2) / (gates / 3.0);
    EXPECT_LT(chiSquare, 13.8) << rightOnButton[0] << " " << rightOnButton[1] << " " << rightOnButton[2];
}

TEST_F(StandartRateUsGateTest, TapsWhileSlidingAndSecondTapsDoNothing) {
    Request();
    _world.StepSeconds(0.2f);
    while (_panel->transform().localPosition().y < -40) _world.Step();
    ASSERT_FALSE(Shown()) << "still sliding, the buttons nearly where they will stand";
    const int right = RightButton();
    // The point follows the panel: at y = -30 the middle button is at (960, 390). At most 40 units
    // of travel remain, less than the button's half height of 80, so the button is still under the
    // finger at release.
    Tap(AnswerPoint(right) + Engine::Vector2{0, _panel->transform().localPosition().y});
    _world.StepSeconds(0.3f);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(_opener.opened.empty()) << "a tap during the show counts for nothing";

    // The next button, wrapping round: for right = 2 this is 0.
    const int wrong = (right + 1) % 3;
    Tap(AnswerPoint(wrong));
    // Comes two frames after the wrong answer, while the panel is still near its place, so it
    // tests that the first answer is final.
    Tap(AnswerPoint(right));
    _world.StepSeconds(0.6f);
    EXPECT_FALSE(_panel->activeSelf());
    EXPECT_TRUE(_opener.opened.empty()) << "no second try";
}

// The first gate is fully shown and waiting when the second request arrives.
TEST_F(StandartRateUsGateTest, OfTwoQuickRequestsOnlyTheSecondCanOpenTheStore) {
    Request();
    _world.StepSeconds(0.6f);
    Request();
    _world.StepSeconds(0.6f);
    ASSERT_TRUE(Shown());
    Tap(AnswerPoint(RightButton()));
    _world.StepSeconds(0.7f);
    // Comparing the whole list checks the count as well: if the first flow were still alive, the
    // same tap could open the store twice.
    EXPECT_EQ(_opener.opened, std::vector<std::string>{kStoreUrl});
    EXPECT_FALSE(_panel->activeSelf());
}

TEST_F(StandartRateUsGateTest, ACloseButtonHidesAndTheNextRequestShowsAFreshTask) {
    Request();
    _world.StepSeconds(0.6f);
    Tap(ClosePoint());
    _world.StepSeconds(0.6f);
    EXPECT_FALSE(_panel->activeSelf());
    EXPECT_TRUE(_opener.opened.empty());
    // The flow of the closed gate is still waiting here; this request has to cancel it before the
    // next answer is given.
    Request();
    _world.StepSeconds(0.6f);
    ASSERT_TRUE(Shown());
    Tap(AnswerPoint(RightButton()));
    _world.StepSeconds(0.7f);
    // A single opening shows that the old flow did not react to the new answer.
    EXPECT_EQ(_opener.opened.size(), 1u);
}

}  // namespace
}  // namespace Curova::Rate
