/*
 * Exercises requests against loopback servers over plain HTTP and TLS: outcomes, what goes out on
 * the wire, refusals, aborts, the end of a world and certificate checks. Typically a test scripts
 * the server's answers, sends a request and steps the fixture's world until it is done, then
 * compares the request with the expectation, and in places the server's journal of what it
 * received. Because transfers advance inside stepped frames, the state between Send and the first
 * step is fixed and can be checked. The last test covers Reachability instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestCertificates.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Net {
namespace {

using namespace std::chrono_literals;
using Testing::ScriptedAnswer;

class WebRequestTest : public ::testing::Test {
protected:
    // Steps frames until every request is done, waiting on the sockets in between; bounded.
    void RunUntilDone(std::initializer_list<const WebRequest*> requests) {
        // A hung transfer fails the test after 15 s instead of blocking it; the bound is real time
        // because the number of frames a transfer needs is not fixed.
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        auto allDone = [&] { return std::all_of(requests.begin(), requests.end(), [](const WebRequest* r) { return r->isDone(); }); };
        while (!allDone() && std::chrono::steady_clock::now() < deadline) {
            _world.Step();
            WebRequestEngine::Current().WaitForActivity(20);
        }
        ASSERT_TRUE(allDone()) << "transfers did not end in time";
    }

    // SetCaFile takes a path, so the authority is written to the test's folder; two authorities in
    // one test need different names.
    std::filesystem::path CaFile(const Testing::TestCertificates& certificates, const char* name) {
        const auto file = _folder / name;
        certificates.WriteCaFile(file);
        return file;
    }

    Testing::TestWorld _world;
    Testing::TempFolder _folder;
};

// Each row is one ending and how it shows in result, failure, status and text. A status of 400 or
// more comes with WebFailure::None, since an answer did arrive; where no answer arrived, the
// status stays 0.
TEST_F(WebRequestTest, OutcomesAgainstThePlainServer) {
    auto server = Testing::LoopbackServer::StartHttp();
    server->Answer("/ok", ScriptedAnswer{200, {{"X-Test", "yes"}}, "{\"X\":1}", "application/json"});
    server->Answer("/missing", ScriptedAnswer{404, {}, "<html>gone</html>", "text/html"});
    server->Answer("/error", ScriptedAnswer{500, {}, "boom"});
    server->Answer("/slow", ScriptedAnswer{200, {}, "late", "text/plain", 3000ms});
    // The final flag makes the server break the connection during the answer. The row for it
    // expects status 200 beside ReceiveFailure: the status line arrived, the whole body did not.
    server->Answer("/dropped", ScriptedAnswer{200, {}, "never", "text/plain", 0ms, true});

    struct Case {
        const char* name;
        std::string url;
        int timeoutMs;
        WebRequestResult result;
        WebFailure failure;
        long code;
        // Null means not compared: how much of a dropped body arrives is not fixed.
        const char* body;
        // Null where the text comes from curl and may differ between its versions; such rows only
        // require that it is not empty.
        const char* error;
    } cases[] = {
        {"success", server->Url("/ok"), 0, WebRequestResult::Success, WebFailure::None, 200, "{\"X\":1}", ""},
        {"not found", server->Url("/missing"), 0, WebRequestResult::ProtocolError, WebFailure::None, 404, "<html>gone</html>", "HTTP/1.1 404 Not Found"},
        {"server error", server->Url("/error"), 0, WebRequestResult::ProtocolError, WebFailure::None, 500, "boom", "HTTP/1.1 500 Internal Server Error"},
        {"time-out", server->Url("/slow"), 200, WebRequestResult::ConnectionError, WebFailure::Timeout, 0, "", nullptr},
        {"refused port", "http://127.0.0.1:" + std::to_string(Testing::UnusedLoopbackPort()) + "/", 0,
         WebRequestResult::ConnectionError, WebFailure::ConnectFailure, 0, "", nullptr},
        {"dropped connection", server->Url("/dropped"), 0, WebRequestResult::ConnectionError, WebFailure::ReceiveFailure, 200, nullptr, nullptr},
        {"other scheme", "file:///etc/passwd", 0, WebRequestResult::ConnectionError, WebFailure::BadAddress, 0, "", nullptr},
        {"malformed", "http://[::1", 0, WebRequestResult::ConnectionError, WebFailure::BadAddress, 0, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(c.url);
        request->SetTimeoutMilliseconds(c.timeoutMs);
        int completions = 0;
        request->SetCompleted([&](WebRequest&) { ++completions; });
        request->Send();
        // Holds even for a malformed address: Send only queues the transfer, and the ending is
        // reported from a frame.
        EXPECT_FALSE(request->isDone());
        RunUntilDone({request.get()});
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(request->result(), c.result) << ToString(request->result()) << " " << request->error();
        EXPECT_EQ(request->failure(), c.failure) << ToString(request->failure()) << " " << request->error();
        EXPECT_EQ(request->responseCode(), c.code);
        if (c.body != nullptr) { EXPECT_EQ(request->text(), c.body); }
        if (c.error != nullptr) { EXPECT_EQ(request->error(), c.error); }
        if (c.result != WebRequestResult::Success) { EXPECT_FALSE(request->error().empty()); }
    }
}

TEST_F(WebRequestTest, SendsMethodsHeadersAndBodiesAndSeesEveryResponseHeader) {
    auto server = Testing::LoopbackServer::StartHttp();
    server->Answer("/login", ScriptedAnswer{200, {{"Set-Cookie", "session=abc; Path=/"}, {"Set-Cookie", "theme=dark"}}, "{}"});
    auto post = WebRequest::Post(server->Url("/login"), "{\"name\":\"é\"}", "application/json");
    ASSERT_TRUE(post->SetRequestHeader("Cookie", "service=1"));
    auto put = WebRequest::Put(server->Url("/item"), "data", "text/plain");
    // No answer is scripted for /item; this request and the PUT are checked only through what the
    // server received.
    auto remove = WebRequest::Delete(server->Url("/item"));
    post->Send();
    put->Send();
    remove->Send();
    RunUntilDone({post.get(), put.get(), remove.get()});

    EXPECT_EQ(post->result(), WebRequestResult::Success);
    EXPECT_EQ(post->GetResponseHeaders("set-cookie"), (std::vector<std::string>{"session=abc; Path=/", "theme=dark"}));
    EXPECT_EQ(post->GetResponseHeader("SET-COOKIE"), "session=abc; Path=/");
    EXPECT_EQ(post->GetResponseHeader("X-Absent"), std::nullopt);

    auto journal = server->journal();
    ASSERT_EQ(journal.size(), 3u);
    // The three ran at once, so their arrival order is not fixed. Sorting by method, descending,
    // gives PUT, POST, DELETE ('U' is above 'O').
    std::sort(journal.begin(), journal.end(), [](const auto& a, const auto& b) { return a.method > b.method; });
    EXPECT_EQ(journal[0].method, "PUT");
    EXPECT_EQ(journal[0].body, "data");
    EXPECT_EQ(journal[1].method, "POST");
    EXPECT_EQ(journal[1].body, "{\"name\":\"é\"}");
    EXPECT_EQ(journal[1].Header("Content-Type"), "application/json");
    EXPECT_EQ(journal[1].Header("Cookie"), "service=1");
    EXPECT_EQ(journal[2].method, "DELETE");
    EXPECT_EQ(journal[2].body, "");
}

TEST_F(WebRequestTest, TheJournalKeepsTheTargetAsSent) {
    auto server = Testing::LoopbackServer::StartHttp();
    // The ".." follows an escaped slash and so is part of a longer segment: curl sees no dot
    // segment to resolve, and the escapes must reach the server unchanged.
    auto request = WebRequest::Get(server->Url("/devices/Pixel%207%2F..?page=2"));
    request->Send();
    RunUntilDone({request.get()});
    const auto journal = server->journal();
    ASSERT_EQ(journal.size(), 1u);
    // The path is the decoded form without the query: %20 becomes a space and %2F a slash, which
    // is why only the target can tell an escaped slash from a real one.
    EXPECT_EQ(journal[0].path, "/devices/Pixel 7/..");
    EXPECT_EQ(journal[0].target, "/devices/Pixel%207%2F..?page=2");
}

TEST_F(WebRequestTest, RefusesHeadersThatWouldSplitTheRequest) {
    auto request = WebRequest::Get("http://127.0.0.1/");
    Testing::LogCapture log;
    // The CR LF in the value would end the header line and make "Injected: 1" a header of its own.
    EXPECT_FALSE(request->SetRequestHeader("X-Evil", "a\r\nInjected: 1"));
    EXPECT_FALSE(request->SetRequestHeader("Bad Name", "x"));
    EXPECT_FALSE(request->SetRequestHeader("", "x"));
    EXPECT_TRUE(request->SetRequestHeader("X-Fine", "a b"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(WebRequestTest, MethodsMustBeTokensAndARefusedOneSendsNothing) {
    auto server = Testing::LoopbackServer::StartHttp();
    server->Answer("/m", ScriptedAnswer{200, {}, "ok"});
    enum class Outcome { Answered, Sent, Refused };  // Sent: the test server knows no such method (400)
    // The custom token uses all fifteen punctuation marks an HTTP token may hold. The refused
    // methods each break the rule in another way, the first of them by carrying a complete request
    // line of its own.
    struct Case {
        const char* name;
        std::string method;
        Outcome outcome;
    } cases[] = {
        {"GET", "GET", Outcome::Answered},
        {"POST", "POST", Outcome::Answered},
        {"a custom token", "X-Check.1~!#$%&'*+^_`|", Outcome::Sent},
        {"CR LF", "GET / HTTP/1.1\r\nInjected: yes\r\nX:", Outcome::Refused},
        {"a line feed alone", "GET\nX", Outcome::Refused},
        {"a space", "GET /other", Outcome::Refused},
        {"empty", "", Outcome::Refused},
        {"a separator", "GET:", Outcome::Refused},
        {"a byte beyond ASCII", "G\xC3\x89T", Outcome::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One server serves all the rows and its journal grows, so each row looks at the growth.
        const std::size_t before = server->journal().size();
        // Opened before the request exists, so the error line is caught wherever the refusal
        // happens, and only this row's lines are counted.
        Testing::LogCapture log;
        WebRequest request(server->Url("/m"), c.method);
        request.Send();
        EXPECT_FALSE(request.isDone()) << "a request ends in the frame loop";
        RunUntilDone({&request});
        switch (c.outcome) {
            case Outcome::Answered:
                EXPECT_EQ(request.result(), WebRequestResult::Success) << request.error();
                ASSERT_EQ(server->journal().size(), before + 1);
                EXPECT_EQ(server->journal().back().method, c.method);
                break;
            case Outcome::Sent:
                // The 400 shows that the method left the client; it is the server that rejects it,
                // without making a journal entry.
                EXPECT_EQ(request.responseCode(), 400) << "the server read the request line";
                break;
            case Outcome::Refused:
                EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
                EXPECT_EQ(request.failure(), WebFailure::BadMethod);
                EXPECT_EQ(request.responseCode(), 0);
                EXPECT_EQ(log.Count(LogLevel::Error, "[WebRequest] Refused a request whose method is not an HTTP token"), 1);
                // This bites in the CR LF row, whose method contains that word.
                EXPECT_FALSE(log.Contains("Injected")) << "the method itself is not logged";
                break;
        }
        if (c.outcome != Outcome::Answered) { EXPECT_EQ(server->journal().size(), before); }
    }
}

// A socket on 127.0.0.1 that listens and never accepts: a connection attempt waits in its queue.
class SilentListener {
public:
    SilentListener() : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // The zeroed address asks for port 0, which lets the system pick a free port; getsockname
        // then reads the chosen one back, in network byte order.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(_socket, 4) != 0 ||
            ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        }
        _port = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(_socket); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/m"; }
    // A listening socket counts as readable when a connection waits to be accepted. The time-out
    // of 0 makes this a look and not a wait, and nothing is accepted here, so a connection stays
    // visible after its client has given up.
    bool SomeoneConnected() const {
        pollfd ready{_socket, POLLIN, 0};
        return ::poll(&ready, 1, 0) == 1;
    }

private:
    int _socket;
    int _port = 0;
};

TEST_F(WebRequestTest, ARefusedMethodPutsNothingOnTheWire) {
    SilentListener listener;
    for (const char* method : {"GET / HTTP/1.1\r\nInjected: yes\r\nX:", "GET /other", ""}) {
        SCOPED_TRACE(method);
        Testing::LogCapture log;
        WebRequest request(listener.Url(), method);
        request.Send();
        RunUntilDone({&request});
        EXPECT_EQ(request.failure(), WebFailure::BadMethod);
    }
    // Must come before the accepted request below: connections are not taken off the queue, so a
    // later check could not tell whose they are.
    EXPECT_FALSE(listener.SomeoneConnected()) << "not even a connection was opened";
    // Counter-check that the listener does notice a connection; without it, the check above could
    // pass on a listener that sees nothing.
    auto sent = WebRequest::Get(listener.Url());
    // The listener never answers, so the time-out is what ends this request.
    sent->SetTimeoutMilliseconds(100);
    sent->Send();
    RunUntilDone({sent.get()});
    EXPECT_TRUE(listener.SomeoneConnected()) << "an accepted method connects";
}

TEST_F(WebRequestTest, ThreeTransfersInFlightCompleteInAnyOrder) {
    auto server = Testing::LoopbackServer::StartHttp();
    // Started first, answered last. With delays of 400, 0 and 150 ms for a, b and c, the endings
    // come as b, c, a, although the requests are sent as a, b, c.
    server->Answer("/a", ScriptedAnswer{200, {}, "a", "text/plain", 400ms});
    server->Answer("/b", ScriptedAnswer{200, {}, "b"});
    server->Answer("/c", ScriptedAnswer{200, {}, "c", "text/plain", 150ms});
    std::vector<std::string> order;
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (const char* path : {"/a", "/b", "/c"}) {
        requests.push_back(WebRequest::Get(server->Url(path)));
        requests.back()->SetCompleted([&](WebRequest& done) { order.push_back(done.text()); });
        requests.back()->Send();
    }
    EXPECT_EQ(WebRequestEngine::Current().inFlight(), 3u);
    RunUntilDone({requests[0].get(), requests[1].get(), requests[2].get()});
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(WebRequestEngine::Current().inFlight(), 0u);
}

TEST_F(WebRequestTest, AbortEndsATransferInFlight) {
    auto server = Testing::LoopbackServer::StartHttp();
    server->Answer("/slow", ScriptedAnswer{200, {}, "late", "text/plain", 5000ms});
    auto request = WebRequest::Get(server->Url("/slow"));
    int completions = 0;
    request->SetCompleted([&](WebRequest&) { ++completions; });
    request->Send();
    // A few frames get the transfer going; the answer is 5 s away, so it is still in flight at the
    // Abort.
    for (int i = 0; i < 5; ++i) _world.Step();
    request->Abort();
    // Abort runs the callback before it returns; no frame is stepped in between.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->failure(), WebFailure::Aborted);
    request->Abort();
    EXPECT_EQ(completions, 1);

    auto dropped = WebRequest::Get(server->Url("/slow"));
    dropped->Send();
    dropped.reset();  // destroyed in flight
    // The engine holds plain pointers, so a destroyed request has to leave its list at once.
    EXPECT_EQ(WebRequestEngine::Current().inFlight(), 0u);
}

TEST_F(WebRequestTest, AWorldThatEndsAbortsItsTransfersQuietly) {
    auto server = Testing::LoopbackServer::StartHttp();
    server->Answer("/slow", ScriptedAnswer{200, {}, "late", "text/plain", 5000ms});
    std::unique_ptr<WebRequest> request;
    bool called = false;
    {
        // A second world beside the fixture's; the request is sent on this one and outlives it.
        Testing::TestWorld world;
        request = WebRequest::Get(server->Url("/slow"));
        request->SetCompleted([&](WebRequest&) { called = true; });
        request->Send();
        world.Step();
    }
    // The engine's destructor takes the callback away before it aborts, so the outcome is set but
    // nothing is called.
    EXPECT_FALSE(called);
    EXPECT_EQ(request->failure(), WebFailure::Aborted);
    // Remove cleared the request's engine pointer, so its destructor has no dead engine to reach
    // for.
    request.reset();  // after its engine is gone
}

// As a coroutine's request is owned by the coroutine and its completion callback holds the
// coroutine's completion source, ending the world releases a request from inside its callback.
TEST_F(WebRequestTest, AWorldThatEndsReleasesARequestItsOwnCallbackOwns) {
    auto server = Testing::LoopbackServer::StartHttp();
    server->Answer("/slow", ScriptedAnswer{200, {}, "late", "text/plain", 5000ms});
    bool called = false;
    std::weak_ptr<WebRequest> watch;
    {
        Testing::TestWorld world;
        std::shared_ptr<WebRequest> request = WebRequest::Get(server->Url("/slow"));
        watch = request;
        // Closes a ring: the request holds the callback and the callback holds the request. They
        // are freed only when the callback is let go.
        request->SetCompleted([&called, owner = request](WebRequest&) { called = true; });
        request->Send();
        request.reset();  // the callback is its only owner now
        world.Step();
        ASSERT_FALSE(watch.expired());
    }
    EXPECT_FALSE(called);
    // The engine's destructor moved the callback to a local, aborted the request and then let the
    // local go, which destroyed the request with it. Released any earlier, the request would be
    // gone while the abort still works on it.
    EXPECT_TRUE(watch.expired());
}

TEST_F(WebRequestTest, TlsPeersAreVerified) {
    const auto& certificates = Testing::TestCertificates::Shared();
    const auto other = Testing::TestCertificates::Generate("Another CA");
    auto server = Testing::LoopbackServer::StartHttps(certificates);
    server->Answer("/secure", ScriptedAnswer{200, {}, "secret"});
    const auto trusted = CaFile(certificates, "ca.pem");
    const auto foreign = CaFile(other, "other-ca.pem");

    // The rows pair a request's own CA file with the process-wide default. The request's own file
    // wins even where the default would have succeeded (the last row); with neither, the system's
    // store does not know the test authority.
    struct Case {
        const char* name;
        std::string url;
        std::filesystem::path caFile;
        WebRequestResult result;
        WebFailure failure;
        std::filesystem::path defaultCaFile;  // for requests that name none
    } cases[] = {
        {"trusted authority", server->Url("/secure"), trusted, WebRequestResult::Success, WebFailure::None},
        {"host name localhost", "https://localhost:" + std::to_string(server->port()) + "/secure", trusted, WebRequestResult::Success, WebFailure::None},
        {"unknown authority", server->Url("/secure"), foreign, WebRequestResult::ConnectionError, WebFailure::TrustFailure},
        {"system trust store", server->Url("/secure"), {}, WebRequestResult::ConnectionError, WebFailure::TrustFailure},
        {"the default authority", server->Url("/secure"), {}, WebRequestResult::Success, WebFailure::None, trusted},
        {"its own authority over the default", server->Url("/secure"), foreign, WebRequestResult::ConnectionError,
         WebFailure::TrustFailure, trusted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, also to an empty path, so that a default does not carry over from the
        // row before.
        WebRequest::SetDefaultCaFile(c.defaultCaFile);
        auto request = WebRequest::Get(c.url);
        if (!c.caFile.empty()) request->SetCaFile(c.caFile);
        request->Send();
        RunUntilDone({request.get()});
        EXPECT_EQ(request->result(), c.result) << request->error();
        EXPECT_EQ(request->failure(), c.failure) << ToString(request->failure()) << " " << request->error();
        if (c.result == WebRequestResult::Success) { EXPECT_EQ(request->text(), "secret"); }
    }
    // The default is process-wide, so it is put back for the tests that follow. The loop has no
    // fatal assertion of its own, so a failing row still gets here.
    WebRequest::SetDefaultCaFile({});
}

TEST_F(WebRequestTest, ClientCertificateFromMemory) {
    const auto& certificates = Testing::TestCertificates::Shared();
    // The flag makes the server demand a client certificate, so the row without one must fail.
    auto server = Testing::LoopbackServer::StartHttps(certificates, true);
    server->Answer("/api", ScriptedAnswer{200, {}, "welcome"});
    const auto trusted = CaFile(certificates, "ca.pem");

    // PEM comes as two parts, while PKCS#12 packs certificate and key behind a password; Start
    // sets them up through different curl options, so each needs a row.
    struct Case {
        const char* name;
        std::optional<ClientCertificate> certificate;
        WebRequestResult result;
    } cases[] = {
        {"none", std::nullopt, WebRequestResult::ConnectionError},
        {"PEM", ClientCertificate::FromPem(certificates.clientCertificatePem, certificates.clientKeyPem), WebRequestResult::Success},
        {"PKCS#12", ClientCertificate::FromPkcs12(certificates.ClientPkcs12("pass phrase"), "pass phrase"), WebRequestResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(server->Url("/api"));
        request->SetCaFile(trusted);
        if (c.certificate) request->SetClientCertificate(*c.certificate);
        request->Send();
        RunUntilDone({request.get()});
        EXPECT_EQ(request->result(), c.result) << request->error();
        if (c.result == WebRequestResult::Success) {
            EXPECT_EQ(request->text(), "welcome");
        } else {
            // With TLS 1.3 the server checks the certificate after the client's handshake is done,
            // so its refusal reaches the client as an alert, or as a broken send or receive.
            EXPECT_THAT(request->failure(), ::testing::AnyOf(WebFailure::SecureChannelFailure, WebFailure::SendFailure,
                                                             WebFailure::ReceiveFailure))
                << ToString(request->failure()) << " " << request->error();
            EXPECT_EQ(request->responseCode(), 0);
        }
    }
    const auto journal = server->journal();
    // Three rows but two entries: the client without a certificate never got a request through to
    // the journal.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_TRUE(journal[0].clientCertificatePresented);
    EXPECT_TRUE(journal[1].clientCertificatePresented);
}

TEST(Reachability, DesktopReportsALocalNetworkAndTestsMayChangeIt) {
    Testing::TestWorld world;
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Reachability::SetForTesting(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable);
    // The override lasts only until another world is made: creating this one, with the first still
    // alive, brings the default back.
    Testing::TestWorld fresh;
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace Engine::Net
