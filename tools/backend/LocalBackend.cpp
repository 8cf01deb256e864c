/*
 * Runs the five listeners of the local backend and turns their HTTP requests into calls of the
 * services. State owns everything: each listener's start method builds a server, routes its
 * requests to one handler and passes it to Start, which binds it, spawns its thread and returns
 * the port. API, ingest and probe requests go through Answer, which applies a fault planned for
 * the path; control and page requests do not. The constructor publishes the ports after the last
 * start. Stop, called by the destructor or on a failed start, wakes delayed answers, stops the
 * servers and joins the threads.
 */
#include "tools/backend/LocalBackend.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/crypto/HmacSha256.h"
#include "engine/crypto/TlsServerContext.h"
#include "engine/json/IsoDate.h"
#include "tools/backend/ApiService.h"
#include "tools/backend/Database.h"
#include "tools/backend/Envelope.h"
#include "tools/backend/IngestService.h"
#include "tools/backend/PageService.h"
#include "tools/backend/Seed.h"

namespace Backend {
namespace {

// 1 MiB for the API, 8 MiB for ingest batches, and 16 KiB (1 << 14 = 16384 bytes) for control and
// page requests.
constexpr std::size_t kMaxApiBody = 1 << 20;
constexpr std::size_t kMaxIngestBody = 8 << 20;
constexpr std::size_t kMaxControlBody = 1 << 14;
constexpr const char* kJson = "application/json; charset=utf-8";

// What a handler gives back; one that names no contentType answers as JSON, which the error
// envelopes made in Answer rely on.
struct Served {
    int status = 200;
    std::string body;
    std::string contentType = kJson;
    std::optional<std::string> setCookie;
};

// Without a '?' find gives npos and substr keeps the whole target; "/faults?x=1" becomes
// "/faults". The log prints this path, so query text stays out of it.
std::string PathOf(const std::string& target) { return target.substr(0, target.find('?')); }

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string IsoNow() { return Engine::Text::IsoDate::Format(std::chrono::system_clock::now()); }

}  // namespace

// Member order matters: the database opens a file of the folder and the services are built on the
// database, so members are constructed top-down from what they need and destroyed in reverse.
struct LocalBackend::State {
    DataFolder folder;
    Seed seed;
    Database database;
    ApiService api;
    IngestService ingest;
    PageService page;
    FaultPlan faults;
    ListenerPorts ports;

    std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;

    std::vector<std::unique_ptr<httplib::Server>> servers;
    std::vector<std::thread> threads;

    State(DataFolder openedFolder, Seed loadedSeed, const std::filesystem::path& pageFolder)
        : folder(std::move(openedFolder)),
          seed(std::move(loadedSeed)),
          database(folder.DatabaseFile()),
          api(database, seed, folder.settings(), Jwt(folder.tokenSecret()), SecondsNow),
          ingest(database),
          page(pageFolder) {}

    // Waits `milliseconds`, or less when the backend stops.
    void Delay(int milliseconds) {
        std::unique_lock lock(mutex);
        // The predicate ends the wait as soon as stopped is set, and keeps a spurious wake-up from
        // ending the delay early.
        stopping.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return stopped; });
    }

    // Answers one request of `listener` with what `serve` makes, spoiled by the path's fault.
    void Answer(Listener listener, const httplib::Request& request, httplib::Response& response,
                const std::function<Served()>& serve) {
        const std::string path = PathOf(request.target);
        const std::optional<Fault> fault = faults.Take(listener, path);
        Served served;
        // Status and ErrorEnvelope stand in for the service, which is not called. The other kinds
        // let it run, so its changes to the database stay although the client gets a late or
        // spoiled answer.
        if (fault && fault->kind == FaultKind::Status) {
            served = {fault->value, Envelope::Error(fault->value, "A fault set for this path", "Fault")};
        } else if (fault && fault->kind == FaultKind::ErrorEnvelope) {
            served = {200, Envelope::Error(fault->value, "A fault set for this path", "Fault")};
        } else {
            if (fault && fault->kind == FaultKind::Delay) Delay(fault->value);
            try {
                served = serve();
            } catch (const std::exception& error) {
                Engine::Log::Error(std::string("[Backend] ") + request.method + " " + path + " failed: " + error.what());
                served = {500, Envelope::Error(500, "The backend failed", "InternalError")};
            }
        }
        Engine::Log::Info("[Backend] " + request.method + " " + path + " " + std::to_string(served.status) +
                          (fault ? std::string(" (fault ") + NameOf(fault->kind) + ")" : ""));
        response.status = served.status;
        if (served.setCookie) response.set_header("Set-Cookie", *served.setCookie);
        std::string body = std::move(served.body);
        switch (fault ? fault->kind : FaultKind::Status) {  // Status and the others: nothing more to spoil
            case FaultKind::DropAfterHeaders:
            case FaultKind::DropMidBody: {
                // Both lengths are taken before body is moved into the lambda. The announced
                // length is one more than the body, so the answer can never be complete: a body of
                // 10 bytes is announced as 11, and 5 (DropMidBody) or none are sent.
                const std::size_t sent = fault->kind == FaultKind::DropMidBody ? body.size() / 2 : 0;
                const std::size_t announced = body.size() + 1;
                response.set_content_provider(
                    announced, served.contentType,
                    [body = std::move(body), sent](std::size_t, std::size_t, httplib::DataSink& sink) {
                        if (sent > 0) sink.write(body.data(), sent);
                        return false;  // closes the connection with the body unfinished
                    });
                return;
            }
            case FaultKind::NotJson: body = "<html><body>Service Unavailable</body></html>\n"; break;
            // Unlike DropMidBody, the half goes out with its true length, so the HTTP answer is
            // complete and only the JSON is broken.
            case FaultKind::CutShort: body = body.substr(0, body.size() / 2); break;
            case FaultKind::TwoLines: body += R"({"data":null,"error":null,"description":"second line"})" "\n"; break;
            case FaultKind::OtherShape: body = R"({"status":"ok","result":[]})" "\n"; break;
            case FaultKind::Delay:
            case FaultKind::Status:
            case FaultKind::ErrorEnvelope: break;
        }
        response.set_content(body, served.contentType);
    }

    // The pattern takes every path, so unknown ones reach the handler too, which picks the 404 or
    // 405 itself and logs the request.
    void Route(httplib::Server& server, const std::function<void(const httplib::Request&, httplib::Response&)>& handler) {
        server.Get(".*", handler);
        server.Post(".*", handler);
        server.Put(".*", handler);
        server.Patch(".*", handler);
        server.Delete(".*", handler);
    }

    // Binds `server` on 127.0.0.1 (`port`, or a free one for 0) and serves it on a thread.
    int Start(std::unique_ptr<httplib::Server> server, int port, std::size_t maxBody) {
        if (!server->is_valid()) throw std::runtime_error("[Backend] TLS set-up failed");
        server->set_payload_max_length(maxBody);
        // One request per connection: a stop never waits for an idle connection's time-out.
        server->set_keep_alive_max_count(1);
        // bind_to_any_port returns the chosen port or -1, bind_to_port only success or failure;
        // both are brought to one form, the port or -1.
        const int bound = port == 0 ? server->bind_to_any_port("127.0.0.1")
                                    : (server->bind_to_port("127.0.0.1", port) ? port : -1);
        if (bound <= 0) throw std::runtime_error("[Backend] cannot listen on 127.0.0.1:" + std::to_string(port));
        // The thread keeps a raw pointer: the vector may grow, but the server object stays where
        // it is and outlives the thread, since Stop joins before State is destroyed.
        httplib::Server* raw = server.get();
        servers.push_back(std::move(server));
        // The loop after this waits until the server runs, because httplib's stop() has no effect
        // on one that is not running yet; Stop would then join a thread that goes on serving.
        threads.emplace_back([raw] { raw->listen_after_bind(); });
        while (!raw->is_running()) std::this_thread::yield();
        return bound;
    }

    std::unique_ptr<httplib::Server> TlsServer(bool requireClientCertificate) {
        const Engine::Crypto::CertificateSet& certificates = folder.certificates();
        // The callback refers to the certificates inside folder, which State keeps for as long as
        // the servers. The authority's certificate is passed on only when clients must present one
        // of their own.
        return std::make_unique<httplib::SSLServer>([&certificates, requireClientCertificate](SSL_CTX& context) {
            return Engine::Crypto::ConfigureTlsServer(context, certificates.serverCertificatePem, certificates.serverKeyPem,
                                                      requireClientCertificate ? certificates.caPem : std::string());
        });
    }

    void StartApi() {
        auto server = TlsServer(true);
        Route(*server, [this](const httplib::Request& q, httplib::Response& r) {
            Answer(Listener::Api, q, r, [&] {
                const ApiAnswer answer = api.Handle({q.method, q.target, q.get_header_value("Cookie"), q.body});
                return Served{answer.status, answer.body, kJson, answer.setCookie};
            });
        });
        ports.api = Start(std::move(server), folder.settings().apiPort, kMaxApiBody);
    }

    void StartIngest() {
        auto server = TlsServer(false);
        Route(*server, [this](const httplib::Request& q, httplib::Response& r) {
            Answer(Listener::Ingest, q, r, [&] {
                // The path is tested before the method: a GET of "/other" gets 404, a GET of
                // "/track" 405.
                if (PathOf(q.target) != "/track") return Served{404, "no such path\n", "text/plain"};
                if (q.method != "POST") return Served{405, "only POST\n", "text/plain"};
                // The clock is read once per request, so all records of a batch share one arrival
                // time.
                const IngestAnswer answer = ingest.Handle(q.get_header_value("Content-Type"), q.body, IsoNow());
                return Served{answer.status, answer.body, "text/plain"};
            });
        });
        ports.ingest = Start(std::move(server), folder.settings().ingestPort, kMaxIngestBody);
    }

    void StartProbe() {
        auto server = std::make_unique<httplib::Server>();
        Route(*server, [this](const httplib::Request& q, httplib::Response& r) {
            Answer(Listener::Probe, q, r, [&] {
                return q.method == "GET" ? Served{200, "OK\n", "text/plain"} : Served{405, "only GET\n", "text/plain"};
            });
        });
        ports.probe = Start(std::move(server), folder.settings().probePort, 0);
    }

    void StartControl() {
        auto server = std::make_unique<httplib::Server>();
        Route(*server, [this](const httplib::Request& q, httplib::Response& r) {
            // Control is called directly, not through Answer, so no planned fault can block the
            // request that clears the faults.
            const Served served = Control(q);
            Engine::Log::Info("[Backend] control " + q.method + " " + PathOf(q.target) + " " + std::to_string(served.status));
            r.status = served.status;
            r.set_content(served.body, served.contentType);
        });
        ports.control = Start(std::move(server), folder.settings().controlPort, kMaxControlBody);
    }

    void StartPage() {
        auto server = std::make_unique<httplib::Server>();
        Route(*server, [this](const httplib::Request& q, httplib::Response& r) {
            const PageAnswer answer = page.Handle(q.method, PathOf(q.target), q.body);
            Engine::Log::Info("[Backend] page " + q.method + " " + PathOf(q.target) + " " + std::to_string(answer.status));
            r.status = answer.status;
            r.set_content(answer.body, answer.contentType);
        });
        ports.page = Start(std::move(server), folder.settings().pagePort, kMaxControlBody);
    }

    Served Control(const httplib::Request& q) {
        const std::string expected = "Bearer " + folder.controlSecret();
        const std::string given = q.get_header_value("Authorization");
        const auto bytes = [](const std::string& s) { return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()); };
        // The whole header value is compared, "Bearer " included, and before the path and the
        // method, so a request without the secret gets 401 whatever it asks for.
        if (!Engine::Crypto::ConstantTimeEquals(bytes(given), bytes(expected))) return {401, "the control secret is needed\n", "text/plain"};
        if (PathOf(q.target) != "/faults") return {404, "no such path\n", "text/plain"};
        if (q.method == "DELETE") {
            faults.Clear();
            return {200, "cleared\n", "text/plain"};
        }
        if (q.method != "POST") return {405, "POST or DELETE\n", "text/plain"};
        // Text that is not JSON parses to a discarded value, which fails is_object() and ends as
        // 400, like a missing field.
        const nlohmann::json request = nlohmann::json::parse(q.body, nullptr, false);
        try {
            if (!request.is_object() || !request.contains("listener") || !request["listener"].is_string() ||
                !request.contains("path") || !request["path"].is_string())
                throw std::invalid_argument("a fault needs \"listener\" and \"path\"");
            const auto listener = ListenerNamed(request["listener"].get<std::string>());
            if (!listener) throw std::invalid_argument("the listener is \"api\", \"ingest\" or \"probe\"");
            // Fault::FromJson runs before Set is entered, so a description it refuses leaves the
            // plan as it was.
            faults.Set(*listener, request["path"].get<std::string>(), Fault::FromJson(request));
        } catch (const std::invalid_argument& error) {
            return {400, std::string(error.what()) + "\n", "text/plain"};
        }
        return {200, "set\n", "text/plain"};
    }

    void Stop() {
        {
            // The flag changes under the mutex, or a Delay between its test and its wait would
            // miss the notification. Delays must wake before the joins, since a server's thread
            // ends only after its running handlers have.
            std::lock_guard lock(mutex);
            stopped = true;
        }
        stopping.notify_all();
        for (auto& server : servers) server->stop();
        for (auto& thread : threads) {
            if (thread.joinable()) thread.join();
        }
    }
};

std::filesystem::path LocalBackend::DefaultPageFolder() { return CUROVA_PLACEMENT_PAGE; }

LocalBackend::LocalBackend(const std::filesystem::path& dataFolder, const std::filesystem::path& seedFile,
                           const std::filesystem::path& pageFolder)
    : _state(std::make_unique<State>(DataFolder::Open(dataFolder), Seed::Load(seedFile), pageFolder)) {
    // The data is seeded before a listener opens, so the first request finds it; all entries get
    // the same time.
    const std::string now = IsoNow();
    for (const CustomDataSeed& data : _state->seed.customData)
        _state->database.SeedCustomData(data.storeKey, data.key, data.json.dump(), now);
    try {
        _state->StartApi();
        _state->StartIngest();
        _state->StartProbe();
        _state->StartControl();
        _state->StartPage();
        // Published last, once all five ports are known: for a port setting of 0 the number exists
        // only after binding.
        _state->folder.PublishPorts(_state->ports);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the threads started so far are
        // joined here; destroying a joinable std::thread calls std::terminate.
        _state->Stop();
        throw;
    }
}

LocalBackend::~LocalBackend() { _state->Stop(); }

const DataFolder& LocalBackend::folder() const { return _state->folder; }
const ListenerPorts& LocalBackend::ports() const { return _state->ports; }
FaultPlan& LocalBackend::faults() { return _state->faults; }
Database& LocalBackend::database() { return _state->database; }

std::string LocalBackend::ApiUrl() const { return "https://127.0.0.1:" + std::to_string(_state->ports.api); }
std::string LocalBackend::IngestUrl() const { return "https://127.0.0.1:" + std::to_string(_state->ports.ingest) + "/track"; }
std::string LocalBackend::ProbeUrl() const { return "http://127.0.0.1:" + std::to_string(_state->ports.probe) + "/"; }
std::string LocalBackend::ControlUrl() const { return "http://127.0.0.1:" + std::to_string(_state->ports.control); }
std::string LocalBackend::PageUrl() const { return "http://127.0.0.1:" + std::to_string(_state->ports.page) + "/"; }
// PageUrl() ends in '/' and the auth path begins with one, so one is dropped: ":8080/" and
// "/auth/" join as ":8080/auth/".
std::string LocalBackend::NotepadUrl() const { return PageUrl() + std::string(PageService::kAuthPath).substr(1); }

}  // namespace Backend
