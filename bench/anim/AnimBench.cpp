// Frames of animators and particle systems against the same work written as plain loops (the
// peers, timed in the same run). "ratio" = engine time / peer time: the cost of the state machine,
// bindings and bookkeeping over evaluating the curves (or moving the particles) alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/common/AllocationCounter.h"
#include "bench/common/PairedRun.h"
#include "bench/common/Stopwatch.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"

namespace {

using namespace Engine;
using namespace Engine::Animation;
constexpr float kFrame = 1.f / 60.f;

using Bench::Seconds;

void Report(benchmark::State& state, double engine, double peer, long long allocations) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_us"] = benchmark::Counter(engine * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["plain_us"] = benchmark::Counter(peer * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = peer > 0 ? engine / peer : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

constexpr const char* kWalker = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Speed", "type": "Float"}],
  "layers": [{"name": "Base", "states": [
    {"name": "Walk", "clip": {"length": 1, "loop": true, "curves": [
        {"path": "Leg", "property": "rotation.z", "curve": [[0, -20], [0.5, 20], [1, -20]]},
        {"path": "Leg", "property": "position.y", "curve": [[0, 0], [0.25, 0.1], [0.5, 0], [0.75, 0.1], [1, 0]]},
        {"path": "", "property": "scale.y", "curve": [[0, 1], [0.5, 1.05], [1, 1]]}]},
     "transitions": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
                     {"to": "Jump", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 5}]}]},
    {"name": "Jump", "transitions": [{"to": "Walk", "exitTime": 1}]}]}]
})";

// The walker controller, as an asset of the current world.
AnimatorController* LoadWalker() {
    RegisterAnimationTypes(TypeRegistry::Instance());
    Assets::Current().Adopt(AnimatorController::Read(Json::parse(kWalker), "animators/Walker.json"), "animators/Walker.json");
    return Assets::Current().Load<AnimatorController>("animators/Walker.json");
}

// Animators stepping a looping three-curve clip while checking two transitions each frame, against
// evaluating the same three curves and setting the same transforms.
void AnimatorFrames(benchmark::State& state) {
    World world;
    AnimatorController* controller = LoadWalker();
    const int count = static_cast<int>(state.range(0));
    std::vector<Animator*> animators;
    std::vector<Transform*> legs, bodies;
    for (int i = 0; i < count; ++i) {
        GameObject* body = GameObject::Create("Walker");
        legs.push_back(&GameObject::Create("Leg", &body->transform())->transform());
        bodies.push_back(&body->transform());
        animators.push_back(body->AddComponent<Animator>());
        animators.back()->SetRuntimeAnimatorController(controller);
    }
    const std::vector<CurveBinding>& curves = controller->layers()[0].states[0].clip->curves();
    float peerTime = 0.f;
    auto engineFrame = [&] {
        for (Animator* animator : animators) animator->Step(kFrame);
    };
    auto peerFrame = [&] {
        peerTime = std::fmod(peerTime + kFrame, 1.f);
        for (int i = 0; i < count; ++i) {
            Transform& leg = *legs[static_cast<std::size_t>(i)];
            leg.SetLocalEulerAngles(Vector3(0, 0, curves[0].curve.Evaluate(peerTime)));
            Vector3 p = leg.localPosition();
            p.y = curves[1].curve.Evaluate(peerTime);
            leg.SetLocalPosition(p);
            Vector3 s = bodies[static_cast<std::size_t>(i)]->localScale();
            s.y = curves[2].curve.Evaluate(peerTime);
            bodies[static_cast<std::size_t>(i)]->SetLocalScale(s);
        }
    };
    for (int i = 0; i < 10; ++i) engineFrame();  // binds the animators
    double engine = 0, peer = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long start = Bench::HeapAllocations();
        engine += Seconds(engineFrame);
        allocations += Bench::HeapAllocations() - start;
        peer += Seconds(peerFrame);
    }
    Report(state, engine, peer, allocations);
}
BENCHMARK(AnimatorFrames)->Arg(100)->Arg(1000);

// Making `range` animated objects, stepping one frame through the animator system and destroying
// them again: adding and removing thousands of animators at once must cost the same per animator
// at any count.
void LoadAndUnloadAnimators(benchmark::State& state) {
    World world;
    AnimatorController* controller = LoadWalker();
    const int count = static_cast<int>(state.range(0));
    std::vector<GameObject*> walkers(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (GameObject*& walker : walkers) {
            walker = GameObject::Create("Walker");
            GameObject::Create("Leg", &walker->transform());
            walker->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
        }
        world.loop().Step(kFrame);
        for (GameObject* walker : walkers) world.Destroy(walker);
        world.FlushDestroyed();
    }
    state.counters["us_per_animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * count * 1e-6,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LoadAndUnloadAnimators)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// A looping system keeping about `range` particles alive (emission, gravity, ageing, deaths)
// against a plain loop moving and ageing the same number of particles.
void ParticleFrames(benchmark::State& state) {
    World world;
    Particles::RegisterParticleTypes(TypeRegistry::Instance());
    const int alive = static_cast<int>(state.range(0));
    auto* system = GameObject::Create("Sparks")->AddComponent<Particles::ParticleSystem>();
    system->Stop(Particles::ParticleSystemStopBehavior::StopEmittingAndClear);
    system->main().startLifetime = 1.f;
    system->main().gravityModifier = 1.f;
    system->main().maxParticles = alive * 2;
    system->emission().rateOverTime = static_cast<float>(alive);
    system->shape().shapeType = Particles::ParticleSystemShapeType::Circle;
    system->Play();
    for (int i = 0; i < 90; ++i) system->Simulate(kFrame);  // reaches its steady count

    struct Plain {
        Vector3 position, velocity;
        float life;
    };
    std::vector<Plain> plain(static_cast<std::size_t>(alive), Plain{Vector3::zero, Vector3(1, 2, 0), 1.f});
    auto peerFrame = [&] {
        const Vector3 gravity = Vector3::down * (9.81f * kFrame);
        for (Plain& p : plain) {
            p.life -= kFrame;
            if (p.life <= 0.f) p.life += 1.f;
            p.velocity = p.velocity + gravity;
            p.position = p.position + p.velocity * kFrame;
        }
        benchmark::DoNotOptimize(plain.data());
    };
    double engine = 0, peer = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long start = Bench::HeapAllocations();
        engine += Seconds([&] { system->Simulate(kFrame); });
        allocations += Bench::HeapAllocations() - start;
        peer += Seconds(peerFrame);
    }
    state.counters["particles"] = system->particleCount();
    Report(state, engine, peer, allocations);
}
BENCHMARK(ParticleFrames)->Arg(1000)->Arg(10000);

}  // namespace

int main(int argc, char** argv) { return Bench::RunPaired(argc, argv); }
