/*
 * Serves scripted answers over a real socket on a background thread and journals each request
 * handled. Serve binds the port, starts the accept loop and returns once it runs; Handle then runs
 * on the server's threads for every GET, POST, PUT and DELETE. Test and server threads meet in one
 * State, whose mutex covers the answers, the journal and the stop flag. The destructor raises that
 * flag before stopping the server, so delayed answers do not hold it up.
 */
#include "engine/testing/LoopbackServer.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/crypto/TlsServerContext.h"
#include "engine/testing/TestCertificates.h"

namespace Engine::Testing {

// The request handlers keep a raw pointer to this object, so it lives on the heap and only its
// unique_ptr is moved. It must outlive the server thread, which the destructor ensures by joining.
struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    bool https = false;
    int port = 0;
    std::thread thread;

    // Guards `stopped`, `answers` and `journal`. The port and the https flag are set before the
    // thread starts and not changed afterwards, so they are read without it.
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, ScriptedAnswer> answers;
    std::vector<JournalEntry> journal;
};

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts keep tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void Handle(LoopbackServer::State& state, const httplib::Request& request, httplib::Response& response) {
    JournalEntry entry{request.method, request.path, request.target, {}, request.body, false};
    if (request.ssl != nullptr) {
        // This call returns a reference of its own, which must be freed; without a client
        // certificate it is null, and X509_free accepts null.
        X509* peer = SSL_get1_peer_certificate(request.ssl);
        entry.clientCertificatePresented = peer != nullptr;
        X509_free(peer);
    }
    for (const auto& [name, value] : request.headers) {
        // The HTTP library adds these four entries to the request's headers itself; they are left
        // out so that they do not pass for something the client sent.
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT") entry.headers.emplace_back(name, value);
    }
    ScriptedAnswer answer{404, {}, "not found", "text/plain", {}, false};
    {
        std::unique_lock lock(state.mutex);
        // Recorded before any delay, so a test can see a request whose answer is still held back.
        state.journal.push_back(std::move(entry));
        if (auto it = state.answers.find(request.path); it != state.answers.end()) answer = it->second;
        // The wait releases the mutex, so other requests, Answer() and journal() go on meanwhile.
        // `answer` is a copy, so replacing the script during the wait does not affect this
        // request.
        if (answer.delay.count() > 0) state.stopping.wait_for(lock, answer.delay, [&] { return state.stopped; });
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.headers.emplace(name, value);
    if (answer.dropConnection) {
        // The announced length is larger than anything sent, and the provider fails at its first
        // call: for the body "abc" the client is promised 1027 bytes and gets none. The extra 1024
        // keeps the length above zero for an empty body too.
        response.set_content_provider(answer.body.size() + 1024, answer.contentType,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.set_content(answer.body, answer.contentType);
}

std::unique_ptr<LoopbackServer::State> Serve(std::unique_ptr<httplib::Server> server, bool https) {
    auto state = std::make_unique<LoopbackServer::State>();
    state->https = https;
    state->server = std::move(server);
    LoopbackServer::State* raw = state.get();
    // One request per connection: the server closes it after each answer, so clients connect
    // afresh for the next.
    state->server->set_keep_alive_max_count(1);
    state->server->Get(".*", [raw](const httplib::Request& q, httplib::Response& r) { Handle(*raw, q, r); });
    state->server->Post(".*", [raw](const httplib::Request& q, httplib::Response& r) { Handle(*raw, q, r); });
    state->server->Put(".*", [raw](const httplib::Request& q, httplib::Response& r) { Handle(*raw, q, r); });
    state->server->Delete(".*", [raw](const httplib::Request& q, httplib::Response& r) { Handle(*raw, q, r); });
    state->port = state->server->bind_to_any_port("127.0.0.1");
    // Thrown before the thread is started, so the State can be destroyed without a join.
    if (state->port <= 0) throw std::runtime_error("[LoopbackServer] cannot bind 127.0.0.1");
    state->thread = std::thread([raw] { raw->server->listen_after_bind(); });
    // stop() only reaches a server whose accept loop has begun.
    while (!state->server->is_running()) std::this_thread::yield();
    return state;
}

}  // namespace

std::string JournalEntry::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

LoopbackServer::LoopbackServer(std::unique_ptr<State> state) : _state(std::move(state)) {}

// The flag is set under the mutex so that a handler between its check and its sleep cannot miss
// the wake-up. Without the notification, join would last until the longest running delay had
// passed.
LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(_state->mutex);
        _state->stopped = true;
    }
    _state->stopping.notify_all();
    _state->server->stop();
    if (_state->thread.joinable()) _state->thread.join();
}

std::unique_ptr<LoopbackServer> LoopbackServer::StartHttp() {
    return std::unique_ptr<LoopbackServer>(new LoopbackServer(Serve(std::make_unique<httplib::Server>(), false)));
}

std::unique_ptr<LoopbackServer> LoopbackServer::StartHttps(const TestCertificates& certificates, bool requireClientCertificate) {
    // The callback runs inside the SSLServer constructor, so capturing the arguments by reference
    // is enough. When it returns false the server is not valid, which is tested next.
    auto server = std::make_unique<httplib::SSLServer>([&](SSL_CTX& context) {
        return Crypto::ConfigureTlsServer(context, certificates.serverCertificatePem, certificates.serverKeyPem,
                                          requireClientCertificate ? certificates.caPem : std::string());
    });
    if (!server->is_valid()) throw std::runtime_error("[LoopbackServer] TLS set-up failed");
    return std::unique_ptr<LoopbackServer>(new LoopbackServer(Serve(std::move(server), true)));
}

void LoopbackServer::Answer(const std::string& path, ScriptedAnswer answer) {
    std::lock_guard lock(_state->mutex);
    // Replaces an earlier answer for the same path. Handle looks up the decoded path without the
    // query, so `path` must be given in that form.
    _state->answers[path] = std::move(answer);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string(_state->https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_state->port) + path;
}

int LoopbackServer::port() const { return _state->port; }

std::vector<JournalEntry> LoopbackServer::journal() const {
    std::lock_guard lock(_state->mutex);
    return _state->journal;
}

int UnusedLoopbackPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, which asks the system to choose a free one; getsockname then reads
    // which it was. If either call fails the result is 0.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(socket);  // bound but never listening: connections to it are refused
    return port;
}

}  // namespace Engine::Testing
