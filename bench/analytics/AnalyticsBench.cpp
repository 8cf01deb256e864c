// The analytics event store and upload.
//   Record_N: 1,000 events recorded (offline, so no probe) into a store already holding N waiting
//   records; each one rewrites the whole store. Peer AtomicWrite_N: 1,000 atomic writes of as
//   many bytes as the preferences file has at each of those events, the floor any store that
//   writes every event must pay.
//   Upload: 10,000 stored records sent to the local backend's ingest in batches of 100, each
//   batch removed from the store after its answer. Peer PlainPosts: one WebRequest per batch
//   posting the same bodies.
//   bench_analytics --benchmark_repetitions=1
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/PairedRun.h"
#include "engine/core/FileSystem.h"
#include "engine/crypto/Guid.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/EngineDataTypes.h"
#include "engine/net/WebRequestEngine.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/Detail/UploadBody.h"
#include "services/analytics/EventDataService.h"
#include "services/analytics/EventService.h"
#include "services/network/GameCustomDataService.h"
#include "services/network/NetworkRequests.h"
#include "tools/backend/LocalBackend.h"
#include "utils/net/InternetChecker.h"

namespace {

using Engine::Text::JsonNode;

// AtomicWrite uses this count too, so its file grows by as many records as Record adds.
constexpr int kEvents = 1000;
// Keep this a multiple of 100: PlainPosts makes a body only when 100 keys have gathered, so a
// shorter remainder would not be posted while the rate below would still count it.
constexpr int kUploaded = 10000;

// Keeps the per-event log lines off the terminal (any sink replaces standard error).
class SilentSink final : public Engine::ILogSink {
public:
    void Write(const Engine::LogEntry&) override {}
};

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    // The new GUID gives each instance its own folder, so one bed never starts from files another
    // has left.
    ScratchFolder() : _path(std::filesystem::temp_directory_path() / ("curova-bench-" + Engine::Crypto::Guid::NewGuid())) {
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(_path); }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A world stepped in frames of 1/60 s, waiting briefly on the requests' sockets between two.
class SteppedWorld {
public:
    SteppedWorld() { Engine::RegisterEngineDataTypes(Engine::TypeRegistry::Instance()); }
    // Checks `pending` before each step, so work that is already done costs no frame. There is no
    // time limit: `pending` must turn false through something the frames or the requests drive.
    void StepWhile(const std::function<bool()>& pending) {
        while (pending()) {
            _world.loop().Step(1.f / 60.f);
            Engine::Net::WebRequestEngine::Current().WaitForActivity(1);
        }
    }

private:
    Engine::World _world;
};

// A backend, the analytics settings for its ingest, and one initialised event service.
class Bed {
public:
    // The order matters: the backend comes first because its URLs and authority file go into the
    // settings and the requests. The content root is set before the config is loaded from it, and
    // the preferences store is switched before the services are created.
    Bed() {
        Analytics::RegisterAnalyticsTypes(Engine::TypeRegistry::Instance());
        // Written before the backend is created on the same folder, so the file is already there
        // when its constructor runs.
        Engine::FileSystem::WriteAtomically(_folder / "backend" / "backend-settings.json", R"({"passwordIterations": 1000})");
        _backend = std::make_unique<Backend::LocalBackend>(_folder / "backend", CUROVA_BACKEND_SEED);
        Engine::Net::WebRequest::SetDefaultCaFile(_backend->folder().AuthorityFile());
        // The config is generated here because the ingest address comes from the running backend.
        // It goes to the same relative path that Load asks for below.
        Engine::FileSystem::WriteAtomically(_folder / "content" / Analytics::AnalyticsConfig::kPath,
                                            R"({"$type": "Analytics.AnalyticsConfig", "address": ")" + _backend->IngestUrl() +
                                                R"(", "token": "bench-app", "commonMoreAppsToken": "bench-common", "sendDelay": 100000})");
        Engine::Assets::SetContentRoot(_folder / "content");
        _world = std::make_unique<SteppedWorld>();
        // Keeps the preferences in the scratch folder. PrefsFile() names this same path, and
        // AtomicWrite measures that file, so the two must stay equal.
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_folder / "PlayerPrefs.json"));
        const auto* config = Engine::Assets::Current().Load<Analytics::AnalyticsConfig>(Analytics::AnalyticsConfig::kPath);
        const auto& certificates = _backend->folder().certificates();
        Runtime::Network::ServiceAddress address{"Local backend", _backend->ApiUrl(), _backend->folder().settings().apiVersion,
                                                 _backend->folder().settings().storeKey};
        _requests = std::make_unique<Runtime::Network::NetworkRequests>(
            address, std::make_unique<Runtime::Network::NetworkServiceRequest>(
                         address.BaseUrl(),
                         Engine::Net::ClientCertificate::FromPem(certificates.clientCertificatePem, certificates.clientKeyPem),
                         _backend->folder().AuthorityFile(), false));
        _checker = std::make_unique<Utils::InternetConnection::InternetChecker>(_backend->ProbeUrl());
        _customData = std::make_unique<Runtime::Network::GameCustomDataService>(*_requests, _backend->ProbeUrl());
        state = std::make_unique<Analytics::EventDataService>(*config, "");
        events = std::make_unique<Analytics::EventService>(*config, *state, *_checker, *_customData);
        state->Init();
        // This is the event name that Record sends and that Fill writes into its records, so
        // change all three together.
        state->SetAllowedEvents({"session_start"});
        state->SetDeviceId("0b7e3c7a-5d1f-4c2e-9a4b-6f8d2e1c3a5b");
        events->Init();
        // Initialisation finishes over several frames rather than inside Init, so the world is
        // stepped here and a benchmark gets a service that is ready.
        _world->StepWhile([&] { return !events->IsInitialized(); });
    }
    // The resets are explicit because `state` and `events` are declared before the private
    // members. Left to the default order, they would be destroyed last, after the checker, the
    // requests and the folder they were set up with. Here the event service goes before the data
    // service it was given, and the world goes before the backend.
    ~Bed() {
        events.reset();
        state.reset();
        _world.reset();
        _backend.reset();
        // These two settings are static and outlive the bed, so they are cleared rather than left
        // pointing into a folder that is about to be removed.
        Engine::Net::WebRequest::SetDefaultCaFile({});
        Engine::Assets::SetContentRoot({});
    }

    void Offline() { Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable); }
    // Replaces the store with `count` records like recorded ones.
    void Fill(int count) {
        // Each record is keyed by a fresh GUID, and a count of 0 leaves an empty object, which is
        // how Record_0 starts. AtomicWrite reads the size of the preferences file right after this
        // call, so it relies on the store having been written by then.
        JsonNode records = JsonNode::object();
        for (int i = 0; i < count; ++i) {
            // Fetched anew for each record, because the object is moved into the record below.
            JsonNode properties = state->GetUserProperty(false);
            properties["idx"] = i;
            properties["n"] = i;
            records[Engine::Crypto::Guid::NewGuid()] = {{"event", "session_start"}, {"properties", std::move(properties)}};
        }
        state->SetTempEventData(std::move(records));
    }
    // Lets a plain function wait for a coroutine: the frames that the task needs to make progress
    // are stepped from here.
    void Await(const Engine::Async::Task<>& task) { _world->StepWhile([&] { return !task.IsCompleted(); }); }
    std::string IngestUrl() const { return _backend->IngestUrl(); }
    std::filesystem::path PrefsFile() const { return _folder / "PlayerPrefs.json"; }
    std::filesystem::path Folder() const { return _folder.path(); }
    SteppedWorld& world() { return *_world; }

    std::unique_ptr<Analytics::EventDataService> state;
    std::unique_ptr<Analytics::EventService> events;

private:
    ScratchFolder _folder;
    std::unique_ptr<Backend::LocalBackend> _backend;
    std::unique_ptr<SteppedWorld> _world;
    std::unique_ptr<Runtime::Network::NetworkRequests> _requests;
    std::unique_ptr<Utils::InternetConnection::InternetChecker> _checker;
    std::unique_ptr<Runtime::Network::GameCustomDataService> _customData;
};

// Events are awaited one at a time, so one has finished before the next begins. With `waiting` at
// 1000 the store grows from 1,000 to 2,000 records during the timed part.
void Record(benchmark::State& benchState, int waiting) {
    Bed bed;
    bed.Offline();
    for (auto _ : benchState) {
        // Filling the store is preparation and may take long with 10,000 records, so it is kept
        // out of the measured time.
        benchState.PauseTiming();
        bed.Fill(waiting);
        benchState.ResumeTiming();
        for (int i = 0; i < kEvents; ++i) bed.Await(bed.events->SendEventAsync("session_start", {{"n", i}}));
    }
    // The rate divides the events by the elapsed time and the inversion flips it: 1,000 events in
    // 2 s are 500 per second, reported as 0.002 s per event.
    benchState.counters["seconds_per_event"] = benchmark::Counter(static_cast<double>(benchState.iterations()) * kEvents,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void AtomicWrite(benchmark::State& benchState, int waiting) {
    Bed bed;
    // The file the recording writes grows from its size with `waiting` records to its size with
    // 1,000 more; write the same number of bytes at each step.
    bed.Fill(waiting);
    const std::size_t before = std::filesystem::file_size(bed.PrefsFile());
    // Fill replaces the store, so this asks for the whole final count, not just the extra records.
    bed.Fill(waiting + kEvents);
    const std::string after = Engine::FileSystem::ReadText(bed.PrefsFile()).value_or("");
    // A view makes each substr below a matter of pointer and length, so no copying of text is
    // added to the timed writes. It needs `after` to stay alive and unchanged.
    const std::string_view bytes = after;
    for (auto _ : benchState) {
        for (int i = 1; i <= kEvents; ++i) {
            // Interpolates linearly, multiplying before dividing so that little is lost to integer
            // division. With 100,000 bytes before and 300,000 after, step 1 writes 100,200 bytes,
            // step 500 writes 200,000 and step 1000 the full 300,000.
            const std::size_t size = before + (after.size() - before) * static_cast<std::size_t>(i) / kEvents;
            Engine::FileSystem::WriteAtomically(bed.Folder() / "copy.json", bytes.substr(0, size));
        }
    }
}

// Loops on the store being empty rather than on a number of calls, so it holds however many
// batches one SendDataAsync handles. Records still in the store after a call lead to another call.
void Upload(benchmark::State& benchState) {
    Bed bed;
    for (auto _ : benchState) {
        benchState.PauseTiming();
        bed.Fill(kUploaded);
        benchState.ResumeTiming();
        while (!bed.state->TempEventData().empty()) bed.Await(bed.events->SendDataAsync());
    }
    benchState.counters["records_per_second"] =
        benchmark::Counter(static_cast<double>(benchState.iterations()) * kUploaded, benchmark::Counter::kIsRate);
}

// The bodies are built before the timed loop, so only the posting is measured. Each post is
// finished before the next starts, so there is never more than one of them in flight.
void PlainPosts(benchmark::State& benchState) {
    Bed bed;
    bed.Fill(kUploaded);
    std::vector<std::string> bodies;
    const JsonNode& records = bed.state->TempEventData();
    std::vector<std::string> keys;
    for (const auto& [key, record] : records.items()) {
        keys.push_back(key);
        // The 100th key closes a body and empties the list for the next one, so 10,000 records
        // give 100 bodies.
        if (keys.size() == 100) {
            bodies.push_back(Analytics::Detail::WriteBody(records, keys));
            keys.clear();
        }
    }
    for (auto _ : benchState) {
        for (const std::string& body : bodies) {
            auto request = Engine::Net::WebRequest::Post(bed.IngestUrl(), body, "application/json; charset=utf-8");
            request->SetTimeoutMilliseconds(10000);
            request->Send();
            bed.world().StepWhile([&] { return !request->isDone(); });
        }
    }
    benchState.counters["records_per_second"] =
        benchmark::Counter(static_cast<double>(benchState.iterations()) * kUploaded, benchmark::Counter::kIsRate);
}

// Registration happens at run time because the names carry the record count. One iteration is
// already a long batch of work, and real time is used because waiting for the disk or the sockets
// would not show up as CPU time.
void Register() {
    for (int waiting : {0, 1000, 10000}) {
        benchmark::RegisterBenchmark(("Record_" + std::to_string(waiting)).c_str(), Record, waiting)
            ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("AtomicWrite_" + std::to_string(waiting)).c_str(), AtomicWrite, waiting)
            ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Upload", Upload)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainPosts", PlainPosts)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

// The sink lives on this stack frame, so it outlasts the whole run. Register must come before
// RunPaired, which refers to the benchmarks by name.
int main(int argc, char** argv) {
    SilentSink silent;
    Engine::Log::AddSink(&silent);
    Register();
    // The library appends this to a benchmark's name because of Iterations(1) and UseRealTime() in
    // Register. Change those and the pairs below no longer match.
    const std::string suffix = "/iterations:1/real_time";
    return Bench::RunPaired(argc, argv,
                            {{"Record_0" + suffix, "AtomicWrite_0" + suffix},
                             {"Record_1000" + suffix, "AtomicWrite_1000" + suffix},
                             {"Record_10000" + suffix, "AtomicWrite_10000" + suffix},
                             {"Upload" + suffix, "PlainPosts" + suffix}});
}
