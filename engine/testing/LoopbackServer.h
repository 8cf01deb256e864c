#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Testing {

struct TestCertificates;

// What the server answers on one path.
struct ScriptedAnswer {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;  // repeated names are sent repeatedly
    std::string body;
    std::string contentType = "text/plain";
    // Wait this long before answering (cut short when the server stops).
    std::chrono::milliseconds delay{0};
    // Send the status line and headers, then close the connection without the body.
    bool dropConnection = false;
};

// One request as the server saw it.
struct JournalEntry {
    std::string method;
    std::string path;    // without the query, percent-decoded
    std::string target;  // the request target as sent: undecoded, with the query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool clientCertificatePresented = false;

    // The first value of the header (any case); empty when absent.
    std::string Header(const std::string& name) const;
};

// An in-process HTTP or HTTPS server on 127.0.0.1 with a free port, for tests: scripted answers
// per path (404 for the others) and a journal of every request. It runs on threads of its own and
// stops in its destructor.
class LoopbackServer {
public:
    static std::unique_ptr<LoopbackServer> StartHttp();
    // Serves `certificates`' server certificate; with `requireClientCertificate` only clients
    // presenting a certificate of the same authority complete the handshake.
    static std::unique_ptr<LoopbackServer> StartHttps(const TestCertificates& certificates, bool requireClientCertificate = false);
    ~LoopbackServer();

    void Answer(const std::string& path, ScriptedAnswer answer);
    // "http://127.0.0.1:PORT" + path (https for an HTTPS server).
    std::string Url(const std::string& path) const;
    int port() const;
    std::vector<JournalEntry> journal() const;

    struct State;

private:
    explicit LoopbackServer(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

// A port on 127.0.0.1 that nothing listens on (bound, then released).
int UnusedLoopbackPort();

}  // namespace Engine::Testing
