/*
 * Checks particle emission, start colours, stopping, shapes, gravity, loading from content and
 * drawing against counts and limits worked out by hand. The fixture hands each test a stopped,
 * empty system with a one-second cycle that does not loop; the test then changes the modules,
 * calls Play() and moves time on. Time moves either through the world's frames or through
 * Simulate() on the system alone. Tests that need an exact number of particles set the rate to 0
 * and use bursts.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Particles {
namespace {

using Animation::Gradient;
using Animation::GradientAlphaKey;
using Animation::GradientColorKey;

// The single alpha key keeps the gradient opaque along its whole length, so only the colour
// channels vary with time.
Gradient TwoKeys(Color from, Color to) {
    return Gradient({GradientColorKey{from, 0.f}, GradientColorKey{to, 1.f}}, {GradientAlphaKey{1.f, 0.f}});
}

class ParticleFixture : public ::testing::Test {
protected:
    // The new system is already playing with its default settings, so it is stopped and cleared
    // before the modules change. Otherwise particles born under the defaults could enter a test's
    // counts.
    void SetUp() override {
        RegisterParticleTypes(TypeRegistry::Instance());
        object = GameObject::Create("Stars");
        system = object->AddComponent<ParticleSystem>();  // plays on awake with the defaults
        system->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
        system->main().loop = false;
        system->main().duration = 1.f;
        system->emission().rateOverTime = 50.f;
    }

    // As a member, the world exists before SetUp() creates the object in it. The two pointers
    // below are plain references that the fixture does not delete.
    Testing::TestWorld world;
    Testing::LogCapture log;
    GameObject* object = nullptr;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleFixture, FixedRateEmitsItsCountOverASecond) {
    struct Case {
        const char* name;
        float rate;
        bool loop;
        float seconds;
        std::vector<Burst> bursts;
        // Particles alive at the end. A run that stops exactly on a cycle boundary must not yet
        // include the next cycle's burst at time 0: the looped one-second case expects 10 + 5 =
        // 15, not 25, and the two-second case 2 * 10 = 20.
        int expected;
    } cases[] = {
        {"one cycle", 50.f, false, 1.f, {}, 50},
        {"cycle is over", 50.f, false, 2.f, {}, 50},
        {"two looped cycles", 50.f, true, 2.f, {}, 100},
        {"odd rate", 7.f, false, 1.f, {}, 7},
        {"bursts at start and middle", 0.f, true, 1.f, {{0.f, 10}, {0.5f, 5}}, 15},
        {"bursts come back every cycle", 0.f, true, 2.f, {{0.f, 10}}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
        // Longer than the longest run of 2 seconds, so no particle dies and the live count equals
        // the number emitted.
        system->main().startLifetime = 10.f;
        system->main().loop = c.loop;
        system->emission().rateOverTime = c.rate;
        system->emission().bursts = c.bursts;
        system->Play();
        world.StepSeconds(c.seconds);
        EXPECT_EQ(system->particleCount(), c.expected);
    }
}

// Runs each colour mode twice from the same seed, requires both runs to agree, and then checks the
// colours against what the mode allows at the time of birth.
TEST_F(ParticleFixture, StartColourInEachOfTheFiveModes) {
    const Gradient redToBlue = TwoKeys(Color::red, Color::blue);
    const Gradient greenToWhite = TwoKeys(Color::green, Color::white);
    struct Case {
        const char* name;
        ParticleSystemGradientMode mode;
        // Tells whether colour c is right for a particle emitted at cycle time t (0..1).
        std::function<bool(Color c, float t)> fits;
        bool varies;  // particles born at one time differ
    } cases[] = {
        {"colour", ParticleSystemGradientMode::Color, [](Color c, float) { return c == Color(1.f, 0.5f, 0.f, 1.f); }, false},
        {"two colours", ParticleSystemGradientMode::TwoColors,
         [](Color c, float) { return c.g == 0.f && c.b == 0.f && c.r >= 0.2f && c.r <= 0.8f && c.a == 1.f; }, true},
        {"gradient", ParticleSystemGradientMode::Gradient,
         [&](Color c, float t) { return c == redToBlue.Evaluate(t); }, false},
        {"two gradients", ParticleSystemGradientMode::TwoGradients,
         [&](Color c, float t) {
             // A blend of two gradients lies between them in each channel, whichever of the two is
             // larger there, so min and max are taken per channel. At time 0 red and green bound
             // it: r and g may be anywhere in 0..1 while b must be 0.
             const Color low = redToBlue.Evaluate(t), high = greenToWhite.Evaluate(t);
             // Three channels only: alpha is left out of this check.
             for (int i = 0; i < 3; ++i) {
                 if (c[i] < std::min(low[i], high[i]) - 1e-5f || c[i] > std::max(low[i], high[i]) + 1e-5f) return false;
             }
             return true;
         },
         true},
        {"random colour", ParticleSystemGradientMode::RandomColor,
         [](Color c, float) { return c.g == 0.f && std::abs(c.r + c.b - 1.f) < 1e-5f; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MinMaxGradient& color = system->main().startColor;
        color.mode = c.mode;
        color.color = Color(1.f, 0.5f, 0.f, 1.f);
        color.colorMin = Color(0.2f, 0.f, 0.f, 1.f);
        color.colorMax = Color(0.8f, 0.f, 0.f, 1.f);
        // The random colour check rests on the red to blue blend: a point u along it is (1 - u, 0,
        // u), so green stays 0 and red plus blue is 1.
        color.gradient = color.gradientMin = redToBlue;
        color.gradientMax = greenToWhite;
        // With automatic seeding left on, the two runs below could draw different random numbers
        // and the comparison would mean nothing.
        system->SetUseAutoRandomSeed(false);
        system->SetRandomSeed(99);
        system->emission().rateOverTime = 0.f;
        system->emission().bursts = {{0.f, 20}, {0.5f, 20}};

        std::vector<Color> runs[2];
        for (auto& colours : runs) {
            system->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
            system->Play();
            // Past the second burst at 0.5 s but short of the end of the cycle at 1 s, and well
            // within the default lifetime of 5 s, so exactly 20 + 20 particles are alive.
            system->Simulate(0.75f);
            ASSERT_EQ(system->particleCount(), 40);
            for (const Particle& p : system->particles()) colours.push_back(p.color);
        }
        EXPECT_EQ(runs[0], runs[1]);  // the seed repeats the draws
        // Relies on particles staying in order of birth: indices 0 to 19 come from the burst at 0
        // and 20 to 39 from the one at 0.5. As the cycle lasts 1 s, those seconds are also the
        // cycle times.
        for (int i = 0; i < 40; ++i) {
            EXPECT_TRUE(c.fits(runs[0][static_cast<std::size_t>(i)], i < 20 ? 0.f : 0.5f)) << i << " " << runs[0][static_cast<std::size_t>(i)];
        }
        // Particles 0 and 1 belong to the same burst, so a difference between them can only come
        // from a random draw, not from the cycle time.
        EXPECT_EQ(runs[0][0] != runs[0][1], c.varies);
    }
}

// Emission ends at 0.2 s and a particle lives 0.5 s, so the last ones die at about 0.7 s. The
// checks at 0.3, 0.65 and 0.75 s fall on either side of those moments.
TEST_F(ParticleFixture, StopCallbackComesAfterTheLastParticleDies) {
    int stops = 0;
    system->stopped().Add(Listener<>::Of([&] { ++stops; }));
    system->main().duration = 0.2f;
    system->main().startLifetime = 0.5f;
    system->Play();
    world.StepSeconds(0.3f);
    EXPECT_FALSE(system->isEmitting());
    // Playing outlasts emitting: the system counts as playing until its last particle is gone.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_GT(system->particleCount(), 0);
    world.StepSeconds(0.35f);  // 0.65 s: particles of 0.2 s still live
    EXPECT_EQ(stops, 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(stops, 1);
    // More time after the end must not raise the callback again.
    world.StepSeconds(0.5f);
    EXPECT_EQ(stops, 1);

    // Stopping a looping system lets its particles run out; clearing ends it at once.
    system->main().loop = true;
    // A system that has ended can be played again, and its next end raises the callback a second
    // time.
    system->Play();
    world.StepSeconds(0.1f);
    system->Stop();
    EXPECT_TRUE(system->isPlaying());
    system->Clear();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(stops, 2);
}

// The disc of radius 2 is squashed to half height and then turned by 90 degrees, which leaves an
// ellipse reaching 1 unit along x and 2 along y around the object's position.
TEST_F(ParticleFixture, CircleShapeWithRadiusScaleAndRotation) {
    object->transform().SetPosition(Vector3(3.f, 1.f, 0.f));
    ShapeModule& shape = system->shape();
    shape.shapeType = ParticleSystemShapeType::Circle;
    shape.radius = 2.f;
    shape.scale = Vector3(1.f, 0.5f, 1.f);
    shape.rotation = Vector3(0.f, 0.f, 90.f);  // the squashed axis becomes x
    system->main().startSpeed = 1.f;
    system->emission().rateOverTime = 0.f;
    system->emission().bursts = {{0.f, 200}};
    system->Play();
    // The limits below are tighter than the 0.01 units a particle would cover in this step at
    // speed 1, so one born on the rim passes only if it has not moved yet.
    system->Simulate(0.01f);
    ASSERT_EQ(system->particleCount(), 200);
    float widest = 0.f, tallest = 0.f;
    for (const Particle& p : system->particles()) {
        const Vector3 offset = p.position - Vector3(3.f, 1.f, 0.f);
        EXPECT_FLOAT_EQ(offset.z, 0.f);
        // Ellipse equation with the half-axes squared, 1 and 4. Applying the rotation before the
        // scale would give other half-axes and fail here.
        EXPECT_LE(offset.x * offset.x / 1.f + offset.y * offset.y / 4.f, 1.0001f);
        widest = std::max(widest, std::abs(offset.x));
        tallest = std::max(tallest, std::abs(offset.y));
        // The shape's scale must not leak into the speed, which stays at startSpeed.
        EXPECT_NEAR(p.velocity.magnitude(), 1.f, 1e-4f);
    }
    // Without a lower limit, particles all born at the centre would pass the checks above.
    EXPECT_GT(tallest, 1.8f);
    EXPECT_LT(widest, 1.0001f);
}

TEST_F(ParticleFixture, ConeShapeSpreadsAroundItsAxisAndGravityPulls) {
    ShapeModule& shape = system->shape();
    shape.shapeType = ParticleSystemShapeType::Cone;
    shape.angle = 30.f;
    shape.rotation = Vector3(-90.f, 0.f, 0.f);  // the cone's axis (+z) turned to +y
    system->main().startSpeed = 2.f;
    system->main().gravityModifier = 1.f;
    system->emission().rateOverTime = 0.f;
    system->emission().bursts = {{0.f, 100}};
    system->Play();
    system->Simulate(0.001f);
    ASSERT_EQ(system->particleCount(), 100);
    for (const Particle& p : system->particles()) {
        // Dividing by startSpeed gives a unit vector, whose y is the cosine of its angle to the
        // turned axis. At most 30 degrees means at least about 0.866.
        const Vector3 direction = p.velocity / 2.f;
        EXPECT_GE(direction.y, std::cos(30.f * Mathf::Deg2Rad) - 1e-4f);
    }
    const float before = system->particles()[0].velocity.y;
    system->Simulate(0.5f);
    // Half a second of gravity takes 4.905 off the vertical speed. Index 0 is still the same
    // particle, since nothing dies within the default lifetime of 5 s.
    EXPECT_NEAR(system->particles()[0].velocity.y, before - 9.81f * 0.5f, 1e-4f);
}

// Loads a system from JSON. Settings the text leaves out keep their defaults, which is why the
// system plays at once: playOnAwake is not mentioned.
TEST_F(ParticleFixture, ContentConfiguresTheModules) {
    const auto roots = world.LoadObjects(R"({"objects": [{"name": "Burst", "components": [
        {"type": "Engine.Particles.ParticleSystem", "_useAutoRandomSeed": false, "_randomSeed": 5,
         "_main": {"duration": 1, "loop": false, "startLifetime": 2, "startSize": 0.5,
                   "startColor": {"mode": "Gradient", "gradient": {"colorKeys": [{"color": "#00FF00", "time": 0}]}}},
         "_emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 3}]},
         "_shape": {"shapeType": "Circle", "radius": 2}}]}]})");
    auto* loaded = roots.at(0)->GetComponent<ParticleSystem>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isPlaying());
    // One frame is enough for the burst at time 0.
    world.Step();
    ASSERT_EQ(loaded->particleCount(), 3);
    // A gradient with a single colour key has that colour at any time, and without alpha keys it
    // must still come out opaque.
    EXPECT_EQ(loaded->particles()[0].color, Color::green);
    EXPECT_FLOAT_EQ(loaded->particles()[0].size, 0.5f);
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST_F(ParticleFixture, RendererDrawsEveryParticleInOneDraw) {
    NullRenderBackend backend;
    RenderSystem::Current().SetBackend(&backend);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    Texture2D texture(8, 8);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 8, 8));
    auto* renderer = object->AddComponent<ParticleSystemRenderer>();
    renderer->SetSprite(sprite.get());
    // Particles stay where they are born, so only the shape and their size decide the bounds.
    system->main().startSpeed = 0.f;
    system->main().startColor.color = Color(1.f, 0.f, 0.f, 0.5f);
    system->emission().rateOverTime = 0.f;
    system->emission().bursts = {{0.f, 12}};
    system->Play();
    world.Step();  // simulated before the draw of the same frame
    ASSERT_EQ(backend.lastFrame().draws.size(), 1u);
    const DrawCommand& draw = backend.lastFrame().draws[0];
    EXPECT_EQ(draw.texture, texture.handle());
    // Twelve quads of four corners each, 48 vertices in the one draw.
    EXPECT_EQ(draw.vertices.size(), 12u * 4u);
    // The alpha of 0.5 becomes 127.5 on the byte scale and is rounded up to 128.
    EXPECT_EQ(draw.vertices[0].color, Color32(255, 0, 0, 128));
    EXPECT_GT(renderer->bounds().size().x, 0.f);
    system->Clear();
    world.Step();
    // With no particles left the renderer returns before it creates any geometry, so the frame has
    // no draw at all rather than an empty one.
    EXPECT_TRUE(backend.lastFrame().draws.empty());
    // The backend is a local of this test, so the render system must let go of it before it is
    // destroyed.
    RenderSystem::Current().SetBackend(nullptr);
}

}  // namespace
}  // namespace Engine::Particles
