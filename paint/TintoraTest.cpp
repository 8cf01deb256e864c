/*
 * Drives a paint surface with scripted touches, mouse moves and direct calls, and compares its
 * pixels, texture, sound and particles with expected values. PaintScene supplies the world, the
 * surface and the log, and ScreenAt turns picture pixels into screen points. Input is injected
 * first and takes effect in the following Step, so every sample of a hand-written stroke needs its
 * own Step. PixelAt shows the surface's own pixels at once, while the texture follows at an
 * upload, which is why some tests step the world before they read it.
 */
#include "paint/Tintora.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/input/InputInjector.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "paint/testing/PaintScene.h"

namespace Tintora {
namespace {

using Engine::Color32;
using Engine::InputInjector;
using Engine::Texture2D;
using Engine::Vector2;
using Testing::kRed;
using Testing::kWhite;
using Testing::PaintScene;


// Every pixel of the straight line from `from` to `to` (picture pixels) is painted.
::testing::AssertionResult CoversLine(const PaintScene& scene, Vector2 from, Vector2 to) {
    const float length = Vector2::Distance(from, to);
    // Half-pixel steps keep the walk from jumping over a pixel in x or y, on a diagonal too. The
    // two ends must differ, because the position is `done / length`.
    for (float done = 0; done <= length; done += 0.5f) {
        const Vector2 p = Vector2::Lerp(from, to, done / length);
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (!scene.IsPainted(x, y)) return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is not painted";
    }
    return ::testing::AssertionSuccess();
}

// Reads the texture and not the surface's picture, so it shows what has been uploaded.
std::vector<Color32> Pixels(const Texture2D& texture) { return texture.GetPixels32(); }

TEST(Tintora, SetUpLaysTheTextureOverAQuadAndStartsWithThePencil) {
    PaintScene scene(400, 300);
    Tintora& surface = scene.surface();
    Texture2D* texture = surface.GetPaintTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture, &scene.picture()) << "the surface paints on a texture of its own";
    EXPECT_EQ(texture->width(), 400);

    auto* renderer = surface.GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->shader(), Engine::Shader::Find("Tintora"));
    EXPECT_EQ(renderer->sharedMaterial()->GetTexture(Engine::Shader::PropertyToID("_PaintTex")), texture);

    Engine::Mesh* mesh = surface.GetComponent<Engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "Mesh Filter");
    // 400 x 300 pixels become 4 x 3 units centred on the origin, which is 100 pixels to a unit.
    // The corners run bottom left, top left, top right, bottom right, and the texture coordinates
    // below follow the same order.
    const std::vector<Engine::Vector3> corners = {{-2, -1.5f, 0}, {-2, 1.5f, 0}, {2, 1.5f, 0}, {2, -1.5f, 0}};
    EXPECT_EQ(mesh->vertices(), corners);
    EXPECT_EQ(mesh->uv(), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    // Two triangles that share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->tangents(), std::vector<Engine::Vector4>(4, Engine::Vector4(1, 0, 0, -1)));
    // The collider has the same corners as the visible quad, so what a pointer can hit is what is
    // drawn.
    EXPECT_EQ(surface.GetComponent<Engine::Physics::MeshCollider>()->vertices(), corners);

    EXPECT_EQ(surface.drawMode(), DrawMode::Pencil);
    EXPECT_EQ(surface.brushSize(), 5);
    // The pencil's disc is twice the brush size wide: 5 gives 10.
    EXPECT_EQ(surface.brush().Width, 10);
    EXPECT_EQ(surface.GetColor(), kRed);
    EXPECT_EQ(scene.log().failureCount(), 0) << scene.log().Dump();
}

TEST(Tintora, ContentSetsTheEditorFields) {
    PaintScene scene(8, 8);
    const auto roots = scene.world().LoadObjects(R"({"objects": [{"name": "Page", "transform": {"position": [0, 0, 5]},
        "components": [{"type": "Tintora.Tintora", "_PaintColor": [0, 0, 255, 255], "_BrushSize": 8,
                        "_CanAudio": false, "_PaintTexture": "sprites/paint/pattern_sand.png"}]}]})");
    auto* surface = roots.at(0)->GetComponent<Tintora>();
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->GetPaintTexture(), nullptr);
    // The width is the pattern texture's 64 and not the scene's 8, which shows that the picture
    // came from the content.
    EXPECT_EQ(surface->picture().width(), 64);
    EXPECT_EQ(surface->GetColor(), Color32(0, 0, 255, 255));
    EXPECT_EQ(surface->brushSize(), 8);
    // The size from the content reaches the stamp as well: 8 gives a width of 16.
    EXPECT_EQ(surface->brush().Width, 16);
    EXPECT_EQ(scene.log().failureCount(), 0) << scene.log().Dump();
}

// Each kind that draws a continuous line, at finger speeds from slow to very fast, along a flat
// and a diagonal path: no pixel of the path is left unpainted.
TEST(Tintora, FastStrokesLeaveNoGap) {
    const DrawMode kinds[] = {DrawMode::Pencil, DrawMode::Brush, DrawMode::Rainbow, DrawMode::Rail, DrawMode::Sand, DrawMode::Pattern};
    for (const DrawMode kind : kinds) {
        PaintScene scene(400, 300);
        Tintora& surface = scene.surface();
        std::vector<Color32> soft(12 * 12, Color32(255, 255, 255, 0));
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                // Squared distance from the centre in half pixels; the centre of 12 pixels lies at
                // 5.5, and doubling keeps the sum whole. Pixel (5, 5) gives 2 and is opaque, (1,
                // 5) gives 82 and gets alpha 120, (0, 5) gives 122 and is transparent.
                const int d = (2 * x - 11) * (2 * x - 11) + (2 * y - 11) * (2 * y - 11);
                soft[static_cast<std::size_t>(y * 12 + x)].a = static_cast<std::uint8_t>(d < 36 ? 255 : d < 121 ? 120 : 0);
            }
        }
        // The pencil needs no case, since a new surface starts with it; the assertion after the
        // switch confirms the kind.
        switch (kind) {
            case DrawMode::Brush: surface.UseBrush(&scene.MakeTexture(12, 12, soft)); break;
            case DrawMode::Rainbow: surface.UseRainbow(8, {}, nullptr); break;
            case DrawMode::Rail: surface.UseRail(&scene.MakeTexture(8, 8, kWhite), 20, {}, nullptr); break;
            case DrawMode::Sand: surface.UseSand(&scene.MakeTexture(8, 8, Color32(200, 90, 0, 255)), 20, {}, nullptr); break;
            case DrawMode::Pattern: surface.UsePattern(&scene.MakeTexture(8, 8, Color32(0, 0, 255, 255)), 20, {}, nullptr); break;
            default: break;
        }
        ASSERT_EQ(surface.drawMode(), kind);
        // At 200 pixels a frame the 360-pixel flat path is less than two frames of movement, so
        // the cover depends on the stamps laid between samples.
        for (const float speed : {4.f, 9.f, 30.f, 75.f, 200.f}) {
            for (const auto& [from, to] : {std::pair{Vector2(20, 40), Vector2(380, 40)}, std::pair{Vector2(20, 20), Vector2(280, 280)}}) {
                SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", " << speed << " px a frame from " << from);
                // Back to the picture as read, with the count checked, so paint from the previous
                // path cannot fill a gap in this one.
                surface.Clear();
                ASSERT_EQ(scene.PaintedCount(), 0);
                scene.Stroke(PaintScene::Path(from, to, speed));
                EXPECT_TRUE(CoversLine(scene, from, to));
            }
        }
        // The mouse draws the same way.
        surface.Clear();
        scene.MouseStroke(PaintScene::Path({20, 150}, {380, 150}, 120));
        EXPECT_TRUE(CoversLine(scene, {20, 150}, {380, 150}));
    }
}

TEST(Tintora, SeparateStrokesAreNotJoined) {
    struct Case {
        const char* name;
        bool mouse;
    } cases[] = {{"touch", false}, {"mouse", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintScene scene(400, 300);
        // Sends the same screen points as a finger or as the mouse, so both ways of input meet the
        // same expectations.
        auto stroke = [&](const std::vector<Vector2>& screen) {
            c.mouse ? scene.ScreenMouseStroke(screen) : scene.ScreenStroke(screen);
        };
        // Lifting and pressing elsewhere.
        stroke({scene.ScreenAt(20, 50), scene.ScreenAt(100, 50)});
        stroke({scene.ScreenAt(300, 250), scene.ScreenAt(380, 250)});
        EXPECT_TRUE(scene.IsPainted(100, 50));
        EXPECT_TRUE(scene.IsPainted(300, 250));
        // These points lie on the straight line from (100, 50), where the first stroke ended, to
        // (300, 250), where the second began. Joined strokes would have painted them.
        for (const Vector2 between : {Vector2(150, 100), Vector2(200, 150), Vector2(250, 200)}) {
            EXPECT_FALSE(scene.IsPainted(static_cast<int>(between.x), static_cast<int>(between.y)));
        }
        // Leaving the picture across its top edge and coming back elsewhere, still held.
        stroke({scene.ScreenAt(300, 280), scene.ScreenAt(300, 360), scene.ScreenAt(100, 360), scene.ScreenAt(100, 280),
                scene.ScreenAt(100, 270)});
        // The picture is 300 high, so the two samples at y = 360 are off it. (100, 275) lies
        // between the last two samples and shows that painting goes on after the return; (200,
        // 280) lies on the line that would join exit and return.
        EXPECT_TRUE(scene.IsPainted(300, 280));
        EXPECT_TRUE(scene.IsPainted(100, 275));
        EXPECT_FALSE(scene.IsPainted(200, 280));
        // The stroke did leave the picture, so this shows that the outside mark does not outlast
        // it.
        EXPECT_FALSE(scene.surface().hitOutside());
    }
}

// A stroke that begins over nothing and slides onto the picture: a finger's landing leaves the
// stroke state alone, so the first sample joins the end of the last stroke; a mouse press also
// counts as held that frame, which marks the stroke as outside, so nothing joins. Beginning over
// another object marks it outside for both.
TEST(Tintora, AStrokeSlidingInFromOutsideFollowsTheStrokeState) {
    struct Case {
        const char* name;
        bool mouse;
        bool overObject;
        bool joined;
    } cases[] = {
        {"finger from nothing", false, false, true},
        {"mouse from nothing", true, false, false},
        {"finger from another object", false, true, false},
        {"mouse from another object", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintScene scene(400, 300);
        Engine::GameObject* other = Engine::GameObject::Create("Other");
        // The other object covers x from -5 to -3, clear of the picture, whose left edge is at -2.
        other->transform().SetPosition({-4, 0, 0});
        other->AddComponent<Engine::Physics::MeshCollider>()->SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {},
                                                                     {0, 1, 2, 0, 2, 3});
        // Leaves a last stroke ending at (51, 50), the point a sliding finger may be joined to.
        scene.Stroke({{50, 50}, {51, 50}});
        // 560 is 400 screen pixels left of the centre, which falls on the other object at x = -4;
        // 100 is further left, past its edge, and hits nothing.
        const Vector2 outside = c.overObject ? Vector2(960 - 400, 540) : Vector2(100, 540);
        const std::vector<Vector2> points = {outside, scene.ScreenAt(300, 150), scene.ScreenAt(302, 150)};
        c.mouse ? scene.ScreenMouseStroke(points) : scene.ScreenStroke(points);
        EXPECT_TRUE(scene.IsPainted(300, 150));
        // (175, 100) is about halfway between (51, 50) and (300, 150), so it is painted exactly
        // when the new stroke was joined to the old one.
        EXPECT_EQ(scene.IsPainted(175, 100), c.joined);
    }
}

// With a one-pixel brush the stamps show exactly where the line walk stamps (`_BrushSize` 5):
// samples 6 pixels apart get a line between them, 5 apart do not. (The ray cast puts samples
// within 1e-4 of the pixel centres; the 5-apart pair is one whose samples land no further apart.)
TEST(Tintora, SamplesFurtherApartThanTheBrushSizeAreJoined) {
    PaintScene scene(400, 300);
    // The stamp is one pixel but the brush size stays 5, and that size decides whether two samples
    // are joined.
    scene.surface().UseBrush(&scene.MakeTexture(1, 1, kWhite));
    ASSERT_EQ(scene.surface().brushSize(), 5);
    scene.Stroke({{100, 100}, {106, 100}});
    // Lifting in between keeps the two pairs apart, so nothing appears between 106 and 256.
    scene.Stroke({{256, 100}, {261, 100}});
    std::vector<int> painted;
    for (int x = 0; x < 400; ++x) {
        if (scene.IsPainted(x, 100)) painted.push_back(x);
    }
    // 100, 106, 256 and 261 are the samples themselves. 102 and 105 come from the walk between the
    // first two; the pair 5 apart gets nothing in between.
    EXPECT_EQ(painted, (std::vector<int>{100, 102, 105, 106, 256, 261}));
    // Equal to the length of the list, so no pixel was painted in another row.
    EXPECT_EQ(scene.PaintedCount(), 6);
}

TEST(Tintora, OnlyTheFirstFingerPaints) {
    PaintScene scene(400, 300);
    InputInjector::BeginTouch(1, scene.ScreenAt(50, 50));
    scene.world().Step();
    // The landing alone already stamps. This finger stays where it is from now on, so any later
    // growth of the count would come from the second finger.
    const int afterFirst = scene.PaintedCount();
    EXPECT_GT(afterFirst, 0);
    // The second finger lands and moves well away from the first, where any paint would be new.
    InputInjector::BeginTouch(2, scene.ScreenAt(200, 150));
    scene.world().Step();
    for (float x = 210; x <= 300; x += 10) {
        InputInjector::MoveTouch(2, scene.ScreenAt(x, 150));
        scene.world().Step();
    }
    // The first finger lifts; the second, first in the list now, still paints nothing.
    InputInjector::EndTouch(1, scene.ScreenAt(50, 50));
    scene.world().Step();
    for (float x = 300; x <= 380; x += 10) {
        InputInjector::MoveTouch(2, scene.ScreenAt(x, 150));
        scene.world().Step();
    }
    InputInjector::EndTouch(2, scene.ScreenAt(380, 150));
    scene.world().Step();
    // Holds for both phases: while the first finger was down and after it had lifted.
    EXPECT_EQ(scene.PaintedCount(), afterFirst);
}

TEST(Tintora, SoundAndParticlesRunOnlyWhilePainting) {
    PaintScene scene(400, 300);
    Tintora& surface = scene.surface();
    Engine::Particles::ParticleSystem* particles = surface.particleSystem();
    Engine::Audio::AudioSource* sound = surface.audioSource();
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(surface.particleEffect()->name(), "PencilParticle");
    ASSERT_TRUE(sound->clip());
    EXPECT_EQ(sound->clip()->name(), "pencil");
    EXPECT_TRUE(sound->loop());
    // A few idle frames show that neither effect starts by itself, although both are already set
    // up.
    scene.world().StepFrames(3);
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_FALSE(sound->isPlaying());

    InputInjector::BeginTouch(1, scene.ScreenAt(100, 100));
    scene.world().Step();
    EXPECT_FALSE(sound->isPlaying()) << "a finger that only lands has not painted a stroke yet";
    InputInjector::MoveTouch(1, scene.ScreenAt(120, 100));
    scene.world().Step();
    EXPECT_TRUE(particles->isEmitting());
    EXPECT_TRUE(sound->isPlaying());
    const float authored = 30;  // PencilParticle's rate
    // The rate may vary while painting, so only a range is checked: 3 to 33 for the authored 30.
    EXPECT_GE(particles->emission().rateOverTime, authored * 0.1f);
    EXPECT_LE(particles->emission().rateOverTime, authored * 1.1f);
    // The screen point of the finger is taken back to the world at depth 10. Only x and y are
    // compared, so the emitter's depth is left open.
    const Engine::Vector3 expected = Engine::Camera::main()->ScreenToWorldPoint({scene.ScreenAt(120, 100).x, scene.ScreenAt(120, 100).y, 10});
    EXPECT_NEAR(particles->transform().position().x, expected.x, 1e-4f);
    EXPECT_NEAR(particles->transform().position().y, expected.y, 1e-4f);

    InputInjector::EndTouch(1, scene.ScreenAt(120, 100));
    scene.world().Step();
    EXPECT_FALSE(particles->isEmitting());
    // The rate is set to 0 as well, in addition to the emission being off.
    EXPECT_EQ(particles->emission().rateOverTime, 0.f);
    EXPECT_FALSE(sound->isPlaying());

    // A touch the system takes away ends the stroke as a lifted one does.
    InputInjector::BeginTouch(2, scene.ScreenAt(100, 150));
    scene.world().Step();
    InputInjector::MoveTouch(2, scene.ScreenAt(130, 150));
    scene.world().Step();
    // Must be playing here, or the checks after the cancelled touch would prove nothing.
    ASSERT_TRUE(sound->isPlaying());
    InputInjector::CancelTouch(2, scene.ScreenAt(130, 150));
    scene.world().Step();
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_FALSE(sound->isPlaying());

    // Paster has no feedback; Pattern has no effect and no sound of its own.
    surface.UsePaster(&scene.MakeTexture(4, 4, kRed), true);
    scene.Stroke({{200, 200}, {220, 200}, {240, 200}}, 3);
    EXPECT_FALSE(sound->isPlaying());
    scene.surface().UsePattern(&scene.MakeTexture(4, 4, kRed), 10, {}, nullptr);
    // Choosing Pattern without an effect also removes the pencil's effect and clip, so the stroke
    // below has nothing left to play.
    EXPECT_EQ(surface.particleEffect(), nullptr);
    EXPECT_FALSE(sound->clip());
    InputInjector::BeginTouch(4, scene.ScreenAt(200, 100));
    scene.world().Step();
    InputInjector::MoveTouch(4, scene.ScreenAt(230, 100));
    scene.world().Step();
    EXPECT_FALSE(sound->isPlaying());
    // Neither a brush without sound nor one without an effect counts as a problem worth a warning.
    EXPECT_EQ(scene.log().Count(Engine::LogLevel::Warning), 0) << scene.log().Dump();
}

TEST(Tintora, TheEditorSwitchesTurnTheFeedbackOff) {
    PaintScene scene(8, 8);
    const auto roots = scene.world().LoadObjects(R"({"objects": [{"name": "Page", "transform": {"position": [0, 0, -1]},
        "components": [{"type": "Tintora.Tintora", "_CanAudio": false, "_CanParticle": false,
                        "_PaintTexture": "sprites/paint/pattern_rainbow.png"}]}]})");
    auto* surface = roots.at(0)->GetComponent<Tintora>();
    ASSERT_NE(surface, nullptr);
    // The page is 96 x 96 pixels in front of the scene's own surface, centred on the screen.
    InputInjector::BeginTouch(1, {930, 520});
    scene.world().Step();
    InputInjector::MoveTouch(1, {960, 540});
    scene.world().Step();
    const auto painted = surface->picture().paintPixels(), read = surface->picture().clearPixels();
    // The page's pixels must differ from those it was read with. This proves that the stroke
    // reached it, so the silence checked next is due to the switches.
    EXPECT_FALSE(std::equal(painted.begin(), painted.end(), read.begin(), read.end()));
    EXPECT_FALSE(surface->particleSystem()->isEmitting());
    EXPECT_FALSE(surface->audioSource()->isPlaying());
    InputInjector::EndTouch(1, {960, 540});
    scene.world().Step();
}

TEST(Tintora, PauseBlocksInputUntilResume) {
    PaintScene scene(400, 300);
    Tintora& surface = scene.surface();
    surface.Pause();
    EXPECT_FALSE(surface.canPaint());
    // Finger and mouse are both tried, since the pause has to hold back either one.
    scene.Stroke({{50, 50}, {100, 50}, {150, 50}});
    scene.MouseStroke({{50, 150}, {100, 150}});
    EXPECT_EQ(scene.PaintedCount(), 0);
    EXPECT_FALSE(surface.audioSource()->isPlaying());

    // Painting, then paused while the finger is down: the effects go on until Resume.
    surface.Resume();
    InputInjector::BeginTouch(1, scene.ScreenAt(50, 250));
    scene.world().Step();
    InputInjector::MoveTouch(1, scene.ScreenAt(80, 250));
    scene.world().Step();
    EXPECT_TRUE(surface.audioSource()->isPlaying());
    surface.Pause();
    InputInjector::EndTouch(1, scene.ScreenAt(80, 250));
    scene.world().Step();
    // The finger was lifted during the pause and the surface did not react to it, so the loop is
    // still running.
    EXPECT_TRUE(surface.audioSource()->isPlaying());
    surface.Resume();
    scene.Stroke({{200, 150}, {260, 150}});
    EXPECT_TRUE(scene.IsPainted(230, 150));
    // The lift that ends the new stroke stops the sound left over from before the pause.
    EXPECT_FALSE(surface.audioSource()->isPlaying());
}

TEST(Tintora, UploadsThePictureAtMostOnceAFrame) {
    PaintScene scene(400, 300);
    Engine::NullRenderBackend backend;
    // This backend keeps a record of frames and uploads. It is set before the first step, so the
    // initial upload is counted too.
    Engine::RenderSystem::Current().SetBackend(&backend);
    Texture2D& texture = *scene.surface().GetPaintTexture();
    scene.world().Step();
    // Index of the newest frame; it is worked out at each call because every step adds to the
    // list.
    auto lastFrame = [&] { return static_cast<int>(backend.frames().size()) - 1; };
    EXPECT_EQ(backend.UploadCount(texture, lastFrame()), 1) << "the picture as read";

    // Two hundred direct stamps between two frames must add up to a single upload.
    for (int i = 0; i < 200; ++i) scene.surface().DrawBrush(i * 2, 100 + i % 50);
    scene.world().Step();
    EXPECT_EQ(backend.UploadCount(texture, lastFrame()), 1);
    scene.world().Step();
    // Nothing was painted since the last frame, so nothing is sent.
    EXPECT_EQ(backend.UploadCount(texture, lastFrame()), 0);

    // A stroke of many stamps a frame, then a still finger.
    scene.surface().UsePencil(1);
    InputInjector::BeginTouch(1, scene.ScreenAt(10, 10));
    scene.world().Step();
    // A jump of 380 by 280 pixels, about 472 along the diagonal, which a one-pixel pencil has to
    // fill with a long row of stamps within one frame.
    InputInjector::MoveTouch(1, scene.ScreenAt(390, 290));
    scene.world().Step();
    EXPECT_EQ(backend.UploadCount(texture, lastFrame()), 1);
    scene.world().Step();
    // The finger is still down but has not moved, and a held finger alone causes no upload.
    EXPECT_EQ(backend.UploadCount(texture, lastFrame()), 0);
    InputInjector::EndTouch(1, scene.ScreenAt(390, 290));
    scene.world().Step();
    // `backend` is a local destroyed before `scene`, so the render system must drop its pointer
    // first.
    Engine::RenderSystem::Current().SetBackend(nullptr);
}

TEST(Tintora, ClearsRecolourOnlyThePaintableAndUploadAtOnce) {
    PaintScene scene(4, 2);
    // The alphas 0, 1, 128 and 255 cover the edges: only 0 means not paintable, and a nearly
    // transparent 1 still counts as paintable.
    std::vector<Color32> picture = {{10, 20, 30, 255}, {40, 50, 60, 0}, {70, 80, 90, 128}, {1, 2, 3, 255},
                                    {4, 5, 6, 255},    {7, 8, 9, 0},    {11, 12, 13, 1},   {14, 15, 16, 255}};
    Tintora& surface = scene.surface();
    surface.SetPaintTexture(&scene.MakeTexture(4, 2, picture));
    surface.Clear(Color32(200, 100, 0, 255));
    std::vector<Color32> cleared = picture;
    for (Color32& c : cleared) {
        // The clear replaces the colour but keeps the alpha: {70, 80, 90, 128} becomes {200, 100,
        // 0, 128}, while {40, 50, 60, 0} stays as it is.
        if (c.a != 0) c = Color32(200, 100, 0, c.a);
    }
    EXPECT_EQ(Pixels(*surface.GetPaintTexture()), cleared) << "uploaded without waiting for the frame";
    // Without a colour the picture comes back as it was read, and not as the last clear left it.
    surface.Clear();
    EXPECT_EQ(Pixels(*surface.GetPaintTexture()), picture);
}

TEST(Tintora, ReadingAPictureOfAnotherSizeIsRefused) {
    PaintScene scene(8, 8);
    Tintora& surface = scene.surface();
    // A stamp makes the surface differ from the picture as read, so a refused call that still
    // reset the pixels would be noticed.
    surface.DrawBrush(4, 4);
    const std::vector<std::uint8_t> before(surface.picture().paintPixels().begin(), surface.picture().paintPixels().end());
    // One texture is too high and the next too wide, so each dimension is checked on its own.
    surface.ReadPaintTex(&scene.MakeTexture(8, 9, kRed));
    surface.ReadPaintTex(&scene.MakeTexture(9, 8, kRed));
    Texture2D& locked = scene.MakeTexture(8, 8, kRed);
    // From here on the texture is refused although its size fits, both for reading and as a new
    // picture.
    locked.Apply(true);
    surface.ReadPaintTex(&locked);
    surface.SetPaintTexture(&locked);
    surface.SetPaintTexture(nullptr);
    // One error for each call: two wrong sizes, the locked texture twice and the null texture.
    EXPECT_EQ(scene.log().Count(Engine::LogLevel::Error), 5) << scene.log().Dump();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), surface.picture().paintPixels().begin(), surface.picture().paintPixels().end()));
    EXPECT_EQ(surface.GetPaintTexture()->width(), 8);
}

TEST(Tintora, ANewPictureSizeKeepsNoWipePatternOfTheOldSize) {
    PaintScene scene(8, 8);
    Tintora& surface = scene.surface();
    // A pattern read from a texture is tiled again at the new size.
    surface.UseRail(&scene.MakeTexture(2, 2, kWhite), 2, {}, nullptr);
    surface.SetPaintTexture(&scene.MakeTexture(16, 12, kWhite));
    EXPECT_EQ(surface.wipePixels().size(), 16u * 12u * 4u);
    // (14, 10) lies outside the old 8 x 8 area, so it can only be painted from a pattern tiled at
    // the new size.
    surface.DrawRailBrush(14, 10);
    EXPECT_TRUE(scene.log().failureCount() == 0);
    // Each row has 16 pixels of 4 bytes, and + 1 picks the green byte. The paper is white, so any
    // value but 255 means the wipe reached the pixel.
    EXPECT_NE(surface.picture().paintPixels()[(10 * 16 + 14) * 4 + 1], 255);

    // A pattern given as pixels is dropped: the wipe kinds paint nothing until selected again.
    surface.UsePattern(surface.PreReadTex(&scene.MakeTexture(2, 2, Color32(0, 0, 255, 255))), 2, {}, nullptr);
    surface.SetPaintTexture(&scene.MakeTexture(10, 10, kWhite));
    EXPECT_TRUE(surface.wipePixels().empty());
    surface.DrawPatternBrush(5, 5);
    const std::vector<std::uint8_t> painted(surface.picture().paintPixels().begin(), surface.picture().paintPixels().end());
    // The painted pixels still equal the picture as read, so the brush call without a pattern
    // changed nothing.
    EXPECT_EQ(painted, std::vector<std::uint8_t>(surface.picture().clearPixels().begin(), surface.picture().clearPixels().end()));

    // The same size keeps the pixels.
    surface.UsePattern(surface.PreReadTex(&scene.MakeTexture(2, 2, Color32(0, 0, 255, 255))), 2, {}, nullptr);
    surface.SetPaintTexture(&scene.MakeTexture(10, 10, kWhite));
    // A new texture of 10 x 10 again, so the 400 bytes still fit and the pattern survives.
    EXPECT_EQ(surface.wipePixels().size(), 10u * 10u * 4u);
}

// Masks for SetOutAreaFromTex, drawn with rows from the top: '#' opaque, '.' transparent.
std::vector<Color32> Mask(const std::vector<std::string>& rowsFromTop) {
    // The first row sets the width, so there must be at least one row, and the others must be as
    // long.
    const std::size_t height = rowsFromTop.size(), width = rowsFromTop.front().size();
    std::vector<Color32> pixels(width * height);
    for (std::size_t row = 0; row < height; ++row) {
        for (std::size_t x = 0; x < width; ++x) {
            // Pixel rows count from the bottom and the drawing from the top, so the order is
            // turned round: in a drawing of 7 rows, row 0 lands at y = 6.
            pixels[(height - 1 - row) * width + x] = Color32(0, 0, 0, rowsFromTop[row][x] == '#' ? 255 : 0);
        }
    }
    return pixels;
}

// The paintable pixels after SetOutAreaFromTex, in the same drawing: '#' paintable, '.' not.
std::vector<std::string> Paintable(const PaintScene& scene) {
    std::vector<std::string> rows;
    // Runs from the top row down to undo the same flip, so the result can be compared with the
    // drawing line by line.
    for (int y = scene.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < scene.width(); ++x) row += scene.PixelAt(x, y).a != 0 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The frame of the picture ends up unpaintable whatever the mask holds there: the opaque 6 x 4
// mask keeps only 4 x 2 pixels. A transparent pixel further in stays paintable unless a sweep
// reaches it, as inside the closed ring.
TEST(Tintora, OutsideAreaIsWhatTheFourSweepsReachFromTheBorder) {
    struct Case {
        const char* name;
        std::vector<std::string> mask;
        std::vector<std::string> paintable;
    } cases[] = {
        {"a ring with a gap leaks, a closed ring keeps its inside",
         {"..............",
          ".#####..#####.",
          ".#...#..#...#.",
          ".#...#..#...#.",
          ".#...#..#...#.",
          ".##.##..#####.",
          ".............."},
         {"..............",
          ".#####..#####.",
          ".#...#..#####.",
          ".#...#..#####.",
          ".#...#..#####.",
          ".##.##..#####.",
          ".............."}},
        {"a fully opaque mask leaves only the frame",
         {"######", "######", "######", "######"},
         {"......", ".####.", ".####.", "......"}},
        // The corridor comes down from the top (the third sweep) and turns left: the last sweep
        // takes one step left from what the third left, not a second from its own change.
        {"the last sweep reads what the third sweep left",
         {"########",
          "#####.##",
          "#####.##",
          "#####.##",
          "##....##",
          "########",
          "########"},
         {"........",
          ".####.#.",
          ".####.#.",
          ".####.#.",
          ".###..#.",
          ".######.",
          "........"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = static_cast<int>(c.mask.front().size()), height = static_cast<int>(c.mask.size());
        // A new scene in the mask's size for each case, since a mask must match the picture and
        // the marks of one case must not carry over.
        PaintScene scene(width, height);
        scene.surface().SetOutAreaFromTex(&scene.MakeTexture(width, height, Mask(c.mask)));
        EXPECT_EQ(Paintable(scene), c.paintable);
        // Marked pixels are never painted; the rest still are.
        scene.surface().Clear(kRed);
        for (int y = 0; y < height; ++y) {
            // Checks both directions at once: a pixel is red exactly when its alpha is not 0.
            for (int x = 0; x < width; ++x) EXPECT_EQ(scene.PixelAt(x, y).r == 255 && scene.PixelAt(x, y).g == 0, scene.PixelAt(x, y).a != 0);
        }
    }
}

TEST(Tintora, OutsideAreaReachesTheTextureWithTheNextUpload) {
    PaintScene scene(8, 7);
    Tintora& surface = scene.surface();
    surface.SetOutAreaFromTex(&scene.MakeTexture(8, 7, Mask({"########", "#####.##", "#####.##", "#####.##", "##....##", "########", "########"})));
    // The call only notes that an upload is due; the texture is filled in the step that follows.
    EXPECT_TRUE(surface.needUpdate());
    scene.world().Step();
    const std::vector<Color32> uploaded = Pixels(*surface.GetPaintTexture());
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(uploaded[static_cast<std::size_t>(y * 8 + x)].a, scene.PixelAt(x, y).a) << x << ", " << y;
    }
    // Row 2 from the bottom is the fifth line of the drawing. Its column 4 is the single step to
    // the left of the corridor in column 5.
    EXPECT_EQ(uploaded[2 * 8 + 4].a, 0) << "the pixel the last sweep marks";
}

TEST(Tintora, AMaskOfAnotherSizeIsRefused) {
    // Each size is wrong in one dimension only, so both comparisons are needed to refuse them.
    for (const auto& [width, height] : {std::pair{9, 8}, std::pair{8, 9}}) {
        PaintScene scene(8, 8);
        // A fully transparent mask would mark pixels from the border inwards if it were accepted.
        scene.surface().SetOutAreaFromTex(&scene.MakeTexture(width, height, Color32(0, 0, 0, 0)));
        EXPECT_EQ(scene.log().Count(Engine::LogLevel::Warning, "The texture's rect must be the same with the paint texture!"), 1);
        EXPECT_EQ(scene.PaintedCount(), 0);
        // The corner belongs to the frame that an accepted mask takes away, so a full alpha here
        // shows that nothing was applied.
        EXPECT_EQ(scene.surface().GetAlpha(0, 0), 255.f);
    }
}

}  // namespace
}  // namespace Tintora
