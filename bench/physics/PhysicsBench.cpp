// The engine's 2D physics against plain Box2D doing the same work in the same run. Each
// benchmark times both and reports their ratio ("ratio" = engine time / Box2D time), and the
// engine's heap allocations per fixed step or per batch of queries.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "bench/common/AllocationCounter.h"
#include "bench/common/PairedRun.h"
#include "bench/common/Stopwatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace Engine;

constexpr float kStep = 0.02f;

// Counts overlaps so that the engine has a receiver to call, as a game would.
class Counter : public Behaviour, public Physics2D::ITriggerHandler2D {
public:
    void OnTriggerStay2D(Physics2D::Collider2D&) override { ++count; }
    long count = 0;
};

float Wave(int i, int frame) {
    return std::sin(static_cast<float>(i * 7 + frame) * 0.05f) * 0.8f;
}

// A grid of static trigger zones with one kinematic tool over each, moved by its transform.
struct EngineScene {
    explicit EngineScene(int count) {
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(i % 20) * 3.f, y = static_cast<float>(i / 20) * 3.f;
            GameObject* zone = GameObject::Create("Zone");
            zone->transform().SetPosition({x, y, 0});
            zone->AddComponent<Physics2D::BoxCollider2D>()->SetIsTrigger(true);
            zone->AddComponent<Counter>();
            GameObject* tool = GameObject::Create("Tool");
            tool->transform().SetPosition({x, y, 0});
            tool->AddComponent<Physics2D::Rigidbody2D>()->SetBodyType(Physics2D::RigidbodyType2D::Kinematic);
            tool->AddComponent<Physics2D::BoxCollider2D>()->SetSize({0.5f, 0.5f});
            tools.push_back(&tool->transform());
            origins.push_back({x, y});
        }
    }
    void Frame(int frame) {
        for (std::size_t i = 0; i < tools.size(); ++i) {
            tools[i]->SetPosition({origins[i].x + Wave(static_cast<int>(i), frame), origins[i].y, 0});
        }
        world.loop().Step(kStep);
    }

    World world;
    std::vector<Transform*> tools;
    std::vector<Vector2> origins;
};

// The same scene in plain Box2D, with the trigger overlaps found the same way.
struct Box2DScene {
    explicit Box2DScene(int count) : world(b2Vec2(0, -9.81f)) {
        b2PolygonShape zoneShape, toolShape;
        zoneShape.SetAsBox(0.5f, 0.5f);
        toolShape.SetAsBox(0.25f, 0.25f);
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(i % 20) * 3.f, y = static_cast<float>(i / 20) * 3.f;
            b2BodyDef zoneDef;
            zoneDef.position.Set(x, y);
            b2FixtureDef sensor;
            sensor.shape = &zoneShape;
            sensor.isSensor = true;
            zones.push_back(world.CreateBody(&zoneDef)->CreateFixture(&sensor));
            b2BodyDef toolDef;
            toolDef.type = b2_kinematicBody;
            toolDef.position.Set(x, y);
            b2Body* tool = world.CreateBody(&toolDef);
            tool->CreateFixture(&toolShape, 1);
            tools.push_back(tool);
        }
    }
    void Frame(int frame) {
        for (std::size_t i = 0; i < tools.size(); ++i) {
            const b2Vec2 origin(static_cast<float>(i % 20) * 3.f, static_cast<float>(i / 20) * 3.f);
            tools[i]->SetTransform({origin.x + Wave(static_cast<int>(i), frame), origin.y}, 0);
            tools[i]->SetAwake(true);
        }
        world.Step(kStep, 8, 3);
        struct Query final : b2QueryCallback {
            bool ReportFixture(b2Fixture* other) override {
                if (other != zone &&
                    b2TestOverlap(zone->GetShape(), 0, other->GetShape(), 0, zone->GetBody()->GetTransform(),
                                  other->GetBody()->GetTransform())) {
                    ++overlaps;
                }
                return true;
            }
            b2Fixture* zone = nullptr;
            long overlaps = 0;
        } query;
        for (b2Fixture* zone : zones) {
            query.zone = zone;
            world.QueryAABB(&query, zone->GetAABB(0));
        }
        benchmark::DoNotOptimize(query.overlaps);
    }

    b2World world;
    std::vector<b2Fixture*> zones;
    std::vector<b2Body*> tools;
};

using Bench::Seconds;

// `allocations`: the engine's heap allocations over all iterations, reported per iteration
// under `perIteration`.
void Report(benchmark::State& state, double engine, double peer, long long allocations, const char* perIteration) {
    state.counters["engine_us"] = benchmark::Counter(engine * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["box2d_us"] = benchmark::Counter(peer * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = peer > 0 ? engine / peer : 0;
    state.counters[perIteration] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void FixedStepWithTriggers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    EngineScene engine(count);
    Box2DScene peer(count);
    for (int frame = 0; frame < 10; ++frame) engine.Frame(frame);  // warm-up: lists reach their size
    double engineTime = 0, peerTime = 0;
    long long allocations = 0;
    int frame = 10;
    for (auto _ : state) {
        ++frame;
        const long long before = Bench::HeapAllocations();
        engineTime += Seconds([&] { engine.Frame(frame); });
        allocations += Bench::HeapAllocations() - before;
        peerTime += Seconds([&] { peer.Frame(frame); });
    }
    Report(state, engineTime, peerTime, allocations, "allocs_per_step");
}
BENCHMARK(FixedStepWithTriggers)->Arg(20)->Arg(200);

// Queries are timed in batches of kQueriesPerBatch points, so the clock's own cost does not
// swamp a query's; each iteration is one batch.
constexpr int kQueriesPerBatch = 1000;

Vector2 QueryPoint(int i) {
    return {static_cast<float>(i % 20) * 3.f, static_cast<float>((i / 20) % 10) * 3.f};
}

void OverlapPointAll(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    EngineScene engine(count);
    Box2DScene peer(count);
    engine.Frame(0);
    peer.Frame(0);
    // Like OverlapPointAll, each query returns its hits in a vector of its own.
    struct Query final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->TestPoint(p)) found.push_back(fixture);
            return true;
        }
        b2Vec2 p;
        std::vector<b2Fixture*> found;
    };
    double engineTime = 0, peerTime = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = Bench::HeapAllocations();
        engineTime += Seconds([&] {
            for (int i = 0; i < kQueriesPerBatch; ++i) benchmark::DoNotOptimize(Physics2D::OverlapPointAll(QueryPoint(i)));
        });
        allocations += Bench::HeapAllocations() - before;
        peerTime += Seconds([&] {
            for (int i = 0; i < kQueriesPerBatch; ++i) {
                const Vector2 point = QueryPoint(i);
                Query query;
                query.p.Set(point.x, point.y);
                b2AABB box;
                box.lowerBound = query.p - b2Vec2(0.01f, 0.01f);
                box.upperBound = query.p + b2Vec2(0.01f, 0.01f);
                peer.world.QueryAABB(&query, box);
                benchmark::DoNotOptimize(query.found.data());
            }
        });
    }
    Report(state, engineTime, peerTime, allocations, "allocs_per_batch");
}
BENCHMARK(OverlapPointAll)->Arg(20)->Arg(200);

}  // namespace

int main(int argc, char** argv) { return Bench::RunPaired(argc, argv); }
