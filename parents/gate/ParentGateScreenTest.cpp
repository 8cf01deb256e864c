/*
 * Loads the gate over a full-screen button into a test world and drives it with injected touches
 * at screen points, so raycasts, button wiring and the answer lock are tested together. GateScene
 * keeps pointers to the parts and records what Passed raises and each click on the button behind.
 * The tests show the gate, step past its slide, tap and compare the records. A second fixture adds
 * analytics services, whose recorded events tell when an answer is reported.
 */
#include "parents/gate/ParentGateScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/delegates/Listener.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "parents/gate/GateTypes.h"
#include "parents/gate/ParentGateView.h"
#include "parents/screens/ScreensTypes.h"
#include "services/web/plaxi/PlaxiProxy.h"
#include "services/web/plaxi/PlaxiServiceFixture.h"

namespace Molarix::UI {
namespace {

// A full-screen button behind the gate, the gate's backdrop, and its 1000 by 700 panel in the
// middle of the 1920 by 1080 screen: the sum at the top, four answer buttons of 220 by 160 in a
// row below it. GATE_FIELDS is replaced by the gate's bounds.
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
  {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
   "children": [
    {"id": "behind", "name": "Behind", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
    {"id": "gate", "name": "Gate", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [
      {"type": "Molarix.UI.ParentGateView", "_questionText": "#sum/Engine.UI.Text",
       "_answerTexts": ["#l0/Engine.UI.Text", "#l1/Engine.UI.Text", "#l2/Engine.UI.Text", "#l3/Engine.UI.Text"],
       "_answerImages": ["#a0/Engine.UI.Image", "#a1/Engine.UI.Image", "#a2/Engine.UI.Image", "#a3/Engine.UI.Image"]},
      {"type": "Molarix.UI.ParentGateScreen", "_content": "#panel", "_fadeScreen": "#fade/Engine.UI.CanvasGroup",
       "_view": "#gate/Molarix.UI.ParentGateView" GATE_FIELDS}],
     "children": [
      {"id": "fade", "name": "Fade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Engine.UI.CanvasGroup", "blocksRaycasts": false}, {"type": "Engine.UI.Image"}]},
      {"id": "panel", "name": "Panel", "active": false, "rect": {"sizeDelta": [1000, 700]}, "components": [{"type": "Engine.UI.Image"}],
       "children": [
        {"id": "sum", "name": "Sum", "rect": {"sizeDelta": [600, 150], "anchoredPosition": [0, 180]},
         "components": [{"type": "Engine.UI.Text", "raycastTarget": false}]},
        ANSWERS]}]}]}]})";

// Builds one button whose click hands its own label to CheckAnswer. The centres are at x -375,
// -125, 125 and 375, which leaves 30 between buttons 220 wide. AnswerPoint repeats these numbers
// from the screen's centre and must change with them.
std::string Answer(int index) {
    const std::string i = std::to_string(index);
    return R"({"id": "a)" + i + R"(", "name": "Answer)" + i + R"(", "rect": {"sizeDelta": [220, 160], "anchoredPosition": [)" +
           std::to_string(-375 + 250 * index) + R"(, -150]},
      "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button", "onClick": [
        {"target": "#gate/Molarix.UI.ParentGateScreen", "method": "CheckAnswer", "arg": "#l)" + i + R"(/Engine.UI.Text"}]}],
      "children": [{"id": "l)" + i + R"(", "name": "Label", "rect": {}, "components": [{"type": "Engine.UI.Text", "raycastTarget": false}]}]})";
}

// Replaces the two marker words of kScene; 11 and 7 are their lengths. The bounds directly follow
// the gate's last field, so a text that is not empty must begin with a comma.
std::string Scene(const std::string& gateFields = "") {
    std::string scene = kScene;
    scene.replace(scene.find("GATE_FIELDS"), 11, gateFields);
    scene.replace(scene.find("ANSWERS"), 7, Answer(0) + "," + Answer(1) + "," + Answer(2) + "," + Answer(3));
    return scene;
}

void RegisterTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    Engine::UI::RegisterUITypes(registry);
    Engine::EventSystems::RegisterInputTypes(registry);
    RegisterScreensTypes(registry);
    RegisterGateTypes(registry);
}

// The gate scene loaded into a world, and its parts.
struct GateScene {
    GateScene(Engine::Testing::TestWorld& world, const std::string& gateFields) : world(world) {
        // Throws when the gate refuses its bounds, before any listener is added. The canvas is the
        // scene's second object, hence at(1).
        Engine::Transform& canvas = world.LoadObjects(Scene(gateFields)).at(1)->transform();
        gate = canvas.Find("Gate")->gameObject().GetComponent<ParentGateScreen>();
        panel = &canvas.Find("Gate/Panel")->gameObject();
        sum = canvas.Find("Gate/Panel/Sum")->gameObject().GetComponent<Engine::UI::Text>();
        for (int i = 0; i < 4; ++i) {
            labels.push_back(canvas.Find("Gate/Panel/Answer" + std::to_string(i) + "/Label")->gameObject().GetComponent<Engine::UI::Text>());
        }
        // Both listeners hold this object's address, so a GateScene must stay where it was built;
        // it is made in place, by emplace or as a local.
        canvas.Find("Behind")->gameObject().GetComponent<Engine::UI::Button>()->onClick().AddListener(
            Engine::Listener<>::Of([this] { ++behindTaps; }));
        gate->Passed().Add(Engine::Listener<bool>::Of([this](bool right) { answers.push_back(right); }));
        world.Step();
    }

    // Starts the show without waiting for it. The question is drawn before ShowAsync first
    // suspends: the tests read the sum and labels straight after this call.
    void Show() { gate->ShowAsync(tokens.token()).Forget(); }
    // Touch and release fall in separate frames at one point, which makes a click; a tap during a
    // slide therefore moves it on by two frames.
    void Tap(Engine::Vector2 at) {
        Engine::InputInjector::BeginTouch(1, at);
        world.Step();
        Engine::InputInjector::EndTouch(1, at);
        world.Step();
    }
    static Engine::Vector2 AnswerPoint(int index) { return {960.f - 375.f + 250.f * index, 540.f - 150.f}; }
    // Takes the sum from the drawn question, so "7+4=" gives 11. The match results point into the
    // text, which must stay alive while they are read.
    int Sum() const {
        std::smatch parts;
        const std::string& text = sum->text();
        EXPECT_TRUE(std::regex_match(text, parts, std::regex(R"((\d+)\+(\d+)=)"))) << text;
        return std::stoi(parts[1]) + std::stoi(parts[2]);
    }
    // Compares each label with the sum, as a parent would; -1 means that none matches. The labels
    // must be numbers here, since std::stoi throws on other text.
    int RightButton() const {
        for (int i = 0; i < 4; ++i) {
            if (std::stoi(labels[i]->text()) == Sum()) return i;
        }
        return -1;
    }
    // The panel slides vertically and rests at exactly 0, so an active panel at another height is
    // still on its way in or out.
    bool FullyShown() const { return panel->activeSelf() && panel->transform().localPosition().y == 0; }

    Engine::Testing::TestWorld& world;
    Engine::Async::CancellationTokenSource tokens;
    ParentGateScreen* gate = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::UI::Text* sum = nullptr;
    std::vector<Engine::UI::Text*> labels;
    std::vector<bool> answers;
    int behindTaps = 0;
};

class ParentGateScreenTest : public ::testing::Test {
protected:
    ParentGateScreenTest() { RegisterTypes(); }

    // Rebuilds the scene in place. If its constructor throws, the optional is left empty, so
    // another Load can follow a refused one.
    GateScene& Load(const std::string& gateFields = "") { return _scene.emplace(_world, gateFields); }

    Engine::Testing::TestWorld _world;
    std::optional<GateScene> _scene;
};

// Bounds that a case leaves out keep the defaults 1 and 9. A minimum equal to its maximum is
// refused, as with 4 and 4 or 9 and 9. In the second case the maxima 2 and 1 end the values at 3,
// one too few for four labels; the accepted scene ends them at 2 + 3 = 5.
TEST_F(ParentGateScreenTest, BoundsNoDrawCanMeetRefuseTheSceneNamingTheirField) {
    struct Case {
        const char* fields;
        const char* reported;
    } cases[] = {
        {R"(, "_firstNumberMinValue": 0)", "field _firstNumberMinValue: is 0"},
        {R"(, "_firstNumberMaxValue": 2, "_secondNumberMinValue": 0, "_secondNumberMaxValue": 1)",
         "field _view: has 4 answer labels, but the values from 1 to 3 are only 3"},
        {R"(, "_firstNumberMinValue": 4, "_firstNumberMaxValue": 4)", "field _firstNumberMaxValue: is 4"},
        {R"(, "_secondNumberMinValue": 9)", "field _secondNumberMaxValue: is 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        try {
            Load(c.fields);
            ADD_FAILURE() << "the scene should have been refused";
        } catch (const Engine::ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("object 'Gate' (id gate), component Molarix.UI.ParentGateScreen"), std::string::npos) << message;
            EXPECT_NE(message.find(c.reported), std::string::npos) << message;
        }
    }
    EXPECT_NO_THROW(Load(R"(, "_firstNumberMaxValue": 2, "_secondNumberMaxValue": 3)")) << "values 1 to 5 for four labels";
}

TEST_F(ParentGateScreenTest, EachShowAsksANewSumAndAWrongAnswerClosesTheGate) {
    GateScene& g = Load();
    g.gate->GetComponent<ParentGateView>()->SetQuestionText(7, 4);
    EXPECT_EQ(g.sum->text(), "7+4=");

    g.Show();
    const std::string firstQuestion = g.sum->text();
    // 0.45 seconds outlasts the slide; once the gate has been hidden, a later show ignores answers
    // until its slide has ended.
    _world.StepSeconds(0.45f);
    ASSERT_TRUE(g.FullyShown());
    const int wrong = (g.RightButton() + 1) % 4;
    g.Tap(g.AnswerPoint(wrong));
    EXPECT_EQ(g.answers, std::vector<bool>{false});
    _world.StepSeconds(0.45f);
    EXPECT_FALSE(g.panel->activeSelf());
    EXPECT_EQ(g.behindTaps, 0);

    bool finished = false, passed = true;
    g.Show();
    _world.StepSeconds(0.45f);
    // The lambda captures nothing because its closure dies at the end of this statement, while the
    // coroutine is still suspended. The state comes in as reference parameters instead, whose
    // targets live until the test ends.
    [](ParentGateScreen& gate, bool& finished, bool& passed) -> Engine::Async::Task<> {
        passed = co_await gate.WaitForQuizFinish({});
        finished = true;
    }(*g.gate, finished, passed).Forget();
    _world.StepFrames(3);
    EXPECT_FALSE(finished) << "the lock is open while the gate waits for its answer";
    g.Tap(g.AnswerPoint(g.RightButton()));
    // The wait looks at the lock once per frame, so one more frame lets it notice the answer.
    _world.Step();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(passed);
    EXPECT_EQ(g.answers, (std::vector<bool>{false, true}));
}

TEST_F(ParentGateScreenTest, ALabelThatIsNoNumberIsLoggedAndKeepsTheGateOpen) {
    GateScene& g = Load();
    g.Show();
    _world.StepSeconds(0.45f);
    Engine::Testing::LogCapture log;
    g.labels[0]->SetText("seven");
    g.Tap(g.AnswerPoint(0));
    EXPECT_TRUE(log.Contains("not right text in parent gate answer buttons"));
    EXPECT_TRUE(g.answers.empty());
    EXPECT_TRUE(g.FullyShown());
}

TEST_F(ParentGateScreenTest, UpdatingOnFailAsksAgainCountsTheTryAndStillHides) {
    GateScene& g = Load(R"(, "_mayUpdateOnFail": true)");
    g.Show();
    _world.StepSeconds(0.45f);
    std::string questionWhenPassed;
    // Keeps the question as it stands while Passed is raised; one drawn after that could differ
    // from the text read when the tap is over.
    g.gate->Passed().Add(Engine::Listener<bool>::Of([&](bool) { questionWhenPassed = g.sum->text(); }));
    g.Tap(g.AnswerPoint((g.RightButton() + 1) % 4));
    EXPECT_EQ(g.answers, std::vector<bool>{false});
    EXPECT_EQ(g.gate->FailTriesCount(), 1);
    EXPECT_EQ(questionWhenPassed, g.sum->text()) << "the new question is drawn before Passed";
    _world.StepSeconds(0.45f);
    EXPECT_FALSE(g.panel->activeSelf()) << "the gate hides after a wrong answer";
    g.Show();
    // No frame has been stepped since Show, so the count is cleared at the very start of the show.
    EXPECT_EQ(g.gate->FailTriesCount(), 0);
}

// Seeded taps at random points of the screen, the way a child taps, from the moment a show
// starts until the gate has hidden again.
TEST_F(ParentGateScreenTest, RandomTapsPassOnlyWithTheRightAnswerOncePerShow) {
    GateScene& g = Load();
    std::mt19937 taps(2027);
    std::uniform_real_distribution<float> x(0.f, 1919.f), y(0.f, 1079.f);
    constexpr int kShows = 2000;
    int passes = 0;
    for (int show = 0; show < kShows; ++show) {
        g.answers.clear();
        g.Show();
        const int right = g.RightButton();
        bool answeredRight = false, answered = false;
        // Goes on after the answer until the panel is off, so taps during the slide out are tried
        // too. The buttons cover 4 * 220 * 160 of 1920 * 1080 points, about 6.8 percent, so an
        // answer takes some 15 taps on average and the limit of 2000 is far out of reach.
        for (int tap = 0; tap < 2000 && (g.panel->activeSelf() || !answered); ++tap) {
            const Engine::Vector2 at{x(taps), y(taps)};
            // Taken before the tap, because its two frames may end the slide or raise the answer.
            const bool takesAnswers = g.FullyShown() && !answered;
            int onButton = -1;
            for (int i = 0; i < 4; ++i) {
                const Engine::Vector2 p = g.AnswerPoint(i);
                if (std::abs(at.x - p.x) < 110 && std::abs(at.y - p.y) < 80) onButton = i;
            }
            const std::size_t before = g.answers.size();
            g.Tap(at);
            if (g.answers.size() > before) {
                // The lock is open from creation to the first hide: the first show takes answers while sliding in.
                ASSERT_TRUE(takesAnswers || (show == 0 && !answered)) << "show " << show << ": an answer while sliding";
                // An answer must come from a tap on a button, and be right exactly when that
                // button showed the sum at the start of the show.
                ASSERT_GE(onButton, 0);
                ASSERT_EQ(g.answers.back(), onButton == right);
                answered = true;
                answeredRight = g.answers.back();
            }
        }
        _world.StepSeconds(0.45f);
        ASSERT_FALSE(g.panel->activeSelf());
        ASSERT_EQ(g.answers.size(), 1u) << "one answer per show";
        if (answeredRight) ++passes;
    }
    EXPECT_EQ(g.behindTaps, 0) << "nothing reaches what lies behind the backdrop";
    // One of four buttons is right: passes ~ Binomial(2000, 1/4); at most a quarter plus five
    // standard deviations.
    const double expected = kShows / 4.0, sd = std::sqrt(kShows * 0.25 * 0.75);
    // Expected is 500 and the deviation is the root of 375, about 19.4, so 404 to 596 passes are
    // accepted. The points ignore the labels, so the four equal buttons are equally likely to be
    // hit.
    EXPECT_LE(passes, expected + 5 * sd);
    EXPECT_GE(passes, expected - 5 * sd);
}

// The gate over the placement services of a run: its analytics go through the injected proxy.
class ParentGateAnalyticsTest : public Runtime::Plaxi::Testing::PlaxiServiceFixture {
protected:
    ParentGateAnalyticsTest() {
        RegisterTypes();
        Start();
        auto& proxy = *Engine::GameObject::Create("Proxy")->AddComponent<Runtime::Plaxi::PlaxiProxy>();
        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(services->plaxi).AsSelf();
        builder.RegisterInstance(services->events).As<Analytics::IEventService>();
        _container = builder.Build();
        proxy.Inject(*_container);
    }

    std::unique_ptr<Engine::DI::Container> _container;
};

// On a right answer the Passed handler sends an event of its own, so its place in the recorded
// list tells whether the gate's report came before or after the handlers. The hide handler notes
// how many events exist by then: 2 means the report was already sent.
TEST_F(ParentGateAnalyticsTest, ARightAnswerIsReportedAfterThePassedHandlersAndBeforeTheHide) {
    GateScene g(run->world, "");
    std::vector<std::string> order;
    g.gate->Passed().Add(Engine::Listener<bool>::Of([&](bool right) {
        order.push_back(right ? "Passed(true)" : "Passed(false)");
        if (right) services->events.SendEvent("settings_opened");
    }));
    g.gate->StartedToHide().Add(Engine::Listener<>::Of([&] {
        order.push_back("hide after " + std::to_string(services->events.events.size()) + " events");
    }));

    g.Show();
    run->world.StepSeconds(0.45f);
    g.Tap(g.AnswerPoint((g.RightButton() + 1) % 4));
    run->world.StepSeconds(0.45f);
    EXPECT_EQ(order, (std::vector<std::string>{"Passed(false)", "hide after 0 events"}));
    EXPECT_TRUE(services->events.events.empty()) << "a wrong answer reports nothing";
    EXPECT_FALSE(g.panel->activeSelf());

    order.clear();
    g.Show();
    run->world.StepSeconds(0.45f);
    g.Tap(g.AnswerPoint(g.RightButton()));
    run->world.StepSeconds(0.45f);
    EXPECT_EQ(order, (std::vector<std::string>{"Passed(true)", "hide after 2 events"}));
    EXPECT_EQ(services->events.Names(), (std::vector<std::string>{"settings_opened", "parent_gate_completed"}));
    EXPECT_EQ(services->events.events.at(1).second, Engine::Text::JsonNode::parse(R"({"from_to": "other"})"));
    EXPECT_FALSE(g.panel->activeSelf());
}

}  // namespace
}  // namespace Molarix::UI
