/*
 * Checks reading and writing a particle system's start colour through the proxy, on systems loaded
 * from JSON scene text. The fixture loads a scene on request and remembers its particle system, so
 * a test acts through the proxy and then looks at the engine's own setting. One test walks a table
 * of start-colour modes and compares the colours and colour keys with an expected copy, which
 * shows both what a write changes and what it leaves alone. The other writes to a key the gradient
 * lacks and expects one logged error and unchanged keys.
 */
#include "gameplay/rendering/ParticleColorProxy.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/rendering/RenderingTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace RenderingModule::ColorChangers::Proxies {
namespace {

using Engine::Color;
using Engine::Particles::MinMaxGradient;

class ParticleColorProxyTest : public Gameplay::Testing::SceneFixture {
protected:
    // The scene text names its components by registered type name, so the types must be in the
    // registry before Load runs.
    ParticleColorProxyTest() {
        CoreFramework::RenderingModule::RegisterRenderingTypes(Engine::TypeRegistry::Instance());
    }

    // A particle system whose start colour is `startColor`, and its proxy.
    ParticleColorProxy& LoadProxy(const std::string& startColor, bool topColor, int timeOfGradient) {
        // The raw string is cut where the arguments go in. startColor is pasted in as it is, so it
        // must be a complete JSON value. Both components sit on the one object, which is why
        // _particle can point at "#sparks". Each call loads another scene and moves _particles to
        // the new system.
        const auto roots = Load(R"({"objects": [{"id": "sparks", "name": "Sparks", "components": [
            {"type": "Engine.Particles.ParticleSystem", "_main": {"playOnAwake": false, "startColor": )" +
                                startColor + R"(}},
            {"type": "RenderingModule.ColorChangers.Proxies.ParticleColorProxy", "_particle": "#sparks",
             "_topColor": )" + (topColor ? "true" : "false") +
                                R"(, "_timeOfGradient": )" + std::to_string(timeOfGradient) + "}]}]}");
        _particles = roots[0]->GetComponent<Engine::Particles::ParticleSystem>();
        return *roots[0]->GetComponent<ParticleColorProxy>();
    }
    // Gives a reference, so a caller that needs the state from before a write has to copy it.
    const MinMaxGradient& StartColor() const { return _particles->main().startColor; }

    // Set by LoadProxy; StartColor() may be called only after that.
    Engine::Particles::ParticleSystem* _particles = nullptr;
};

// Red at the start, blue at the end; and yellow to white for the second gradient.
constexpr const char* kRedToBlue =
    R"({"colorKeys": [{"color": "red", "time": 0}, {"color": "blue", "time": 1}]})";
// Differs from the first gradient at both ends, so a read from the wrong one of two gradients
// shows up.
constexpr const char* kYellowToWhite =
    R"({"colorKeys": [{"color": "yellow", "time": 0}, {"color": "white", "time": 1}]})";

TEST_F(ParticleColorProxyTest, ReadsAndWritesTheStartColourOfEachMode) {
    // gradient and gradientMin share their keys, so reading red cannot tell them apart; the
    // comparison of each field after the write does.
    const std::string gradients = std::string(R"("gradient": )") + kRedToBlue + R"(, "gradientMin": )" +
                                  kRedToBlue + R"(, "gradientMax": )" + kYellowToWhite;
    struct Case {
        const char* name;
        const char* mode;
        bool topColor;
        int timeOfGradient;
        Color read;
        // Where the written colour lands, and what stays.
        Color MinMaxGradient::*writtenColor;
        // Pointers to members let one loop check all the modes. In each row one of writtenColor
        // and writtenGradient is set and the other is null.
        Engine::Animation::Gradient MinMaxGradient::*writtenGradient;
    } cases[] = {
        {"one colour", "Color", false, 0, Color::magenta, &MinMaxGradient::color, nullptr},
        {"two colours, upper", "TwoColors", true, 0, Color::cyan, &MinMaxGradient::colorMax, nullptr},
        {"two colours, lower", "TwoColors", false, 0, Color::black, &MinMaxGradient::colorMin, nullptr},
        {"one gradient at its end", "Gradient", false, 1, Color::blue, nullptr, &MinMaxGradient::gradient},
        {"a random colour of a gradient, at its start", "RandomColor", true, 0, Color::red, nullptr,
         &MinMaxGradient::gradient},
        {"two gradients, upper at the end", "TwoGradients", true, 1, Color::white, nullptr,
         &MinMaxGradient::gradientMax},
        {"two gradients, lower at the start", "TwoGradients", false, 0, Color::red, nullptr,
         &MinMaxGradient::gradientMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleColorProxy& proxy = LoadProxy(
            std::string(R"({"mode": ")") + c.mode +
                R"(", "color": "magenta", "colorMin": "black", "colorMax": "cyan", )" + gradients + "}",
            c.topColor, c.timeOfGradient);
        EXPECT_EQ(proxy.GetColor(), c.read);

        // Copied before the write, because the expected state is this one with a single colour
        // replaced.
        const MinMaxGradient before = StartColor();
        proxy.SetColor(Color::green);
        // Green is none of the configured colours, so reading it back shows that the write landed
        // where the read looks.
        EXPECT_EQ(proxy.GetColor(), Color::green);
        MinMaxGradient expected = before;
        if (c.writtenColor != nullptr) expected.*(c.writtenColor) = Color::green;
        if (c.writtenGradient != nullptr) {
            Engine::Animation::Gradient& gradient = expected.*(c.writtenGradient);
            // timeOfGradient serves as the key index here: 1 picks the second key, whose time is
            // also 1. Only the colour is replaced, so the key times and alpha keys carry over.
            auto keys = gradient.colorKeys();
            keys[static_cast<std::size_t>(c.timeOfGradient)].color = Color::green;
            gradient.SetKeys(keys, gradient.alphaKeys());
        }
        // Covers the fields the case must leave alone too: for the upper of two colours, colorMax
        // turns green while color stays magenta and colorMin black.
        for (auto colour : {&MinMaxGradient::color, &MinMaxGradient::colorMin, &MinMaxGradient::colorMax}) {
            EXPECT_EQ(StartColor().*colour, expected.*colour);
        }
        for (auto gradient :
             {&MinMaxGradient::gradient, &MinMaxGradient::gradientMin, &MinMaxGradient::gradientMax}) {
            // Ends the test on a wrong count, since the loop below indexes keys 0 and 1.
            ASSERT_EQ((StartColor().*gradient).colorKeys().size(), 2u);
            for (std::size_t key = 0; key < 2; ++key) {
                EXPECT_EQ((StartColor().*gradient).colorKeys()[key].color,
                          (expected.*gradient).colorKeys()[key].color);
                EXPECT_EQ((StartColor().*gradient).colorKeys()[key].time,
                          (expected.*gradient).colorKeys()[key].time);
            }
        }
    }
}

TEST_F(ParticleColorProxyTest, WritingAKeyTheGradientLacksIsAnError) {
    ParticleColorProxy& proxy =
        LoadProxy(std::string(R"({"mode": "Gradient", "gradient": )") + kRedToBlue + "}", false, 2);
    EXPECT_EQ(proxy.GetColor(), Color::blue) << "read as a time, 2 lies past the end";
    Engine::Testing::LogCapture log;
    proxy.SetColor(Color::green);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[ParticleColorProxy] The gradient has no colour key 2"), 1)
        << log.Dump();
    // Key 1 staying blue shows that index 2 is not clamped to the last key.
    EXPECT_EQ(StartColor().gradient.colorKeys()[0].color, Color::red);
    EXPECT_EQ(StartColor().gradient.colorKeys()[1].color, Color::blue);
}

}  // namespace
}  // namespace RenderingModule::ColorChangers::Proxies
