/*
 * Runs HTTP transfers on one curl multi handle inside the frame loop. Start turns a request's
 * settings into an easy handle and lists the request; Poll, hooked into the loop, lets curl move
 * data, gathers the transfers that ended and passes them to Complete, which reads the outcome,
 * detaches the request through Remove and only then reports it. _requests holds borrowed pointers,
 * so a request must be removed before it is destroyed. A refused request takes the same path
 * without a curl handle.
 */
#include "engine/net/WebRequestEngine.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"

namespace Engine::Net {
namespace {

void GlobalInit() {
    // Global set-up belongs to the process, while each world makes an engine of its own, so later
    // engines must not repeat it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Called for each piece of the body as it arrives, hence the append. Returning anything but the
// full byte count makes curl fail the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& body = *static_cast<std::vector<std::uint8_t>*>(user);
    body.insert(body.end(), data, data + size * count);
    return size * count;
}

struct Classified {
    WebRequestResult result;
    WebFailure failure;
};

// Sorts curl's code into the request's outcome. The status matters only for a complete transfer
// (399 is Success, 400 is ProtocolError) and for a receive error; redirects are not followed, so a
// 302 counts as Success.
Classified Classify(CURLcode code, long responseCode, std::string_view message) {
    using R = WebRequestResult;
    using F = WebFailure;
    switch (code) {
        case CURLE_OK: return {responseCode >= 400 ? R::ProtocolError : R::Success, F::None};
        case CURLE_OPERATION_TIMEDOUT: return {R::ConnectionError, F::Timeout};
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return {R::ConnectionError, F::NameResolutionFailure};
        case CURLE_COULDNT_CONNECT: return {R::ConnectionError, F::ConnectFailure};
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_CRL_BADFILE: return {R::ConnectionError, F::TrustFailure};
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED: return {R::ConnectionError, F::SecureChannelFailure};
        case CURLE_SEND_ERROR: return {R::ConnectionError, F::SendFailure};
        case CURLE_RECV_ERROR:
            // A TLS alert read before any answer: the server refused the handshake (with TLS 1.3
            // a refused client certificate only shows on the first read).
            if (responseCode == 0 && message.find("SSL") != std::string_view::npos) {
                return {R::ConnectionError, F::SecureChannelFailure};
            }
            return {R::ConnectionError, F::ReceiveFailure};
        case CURLE_GOT_NOTHING:
        // The status may already be 200 here: the headers came, but the body was cut short.
        case CURLE_PARTIAL_FILE: return {R::ConnectionError, F::ReceiveFailure};
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return {R::ConnectionError, F::BadAddress};
        case CURLE_BAD_CONTENT_ENCODING: return {R::DataProcessingError, F::ContentDecoding};
        default: return {R::ConnectionError, F::Other};
    }
}

// The completion code of a request refused before it was handed to curl.
constexpr int kRefused = -1;

// Per-transfer state that must stay at a fixed address while curl holds it.
struct TransferState {
    // curl may write its message here for as long as the easy handle lives, so Remove frees this
    // after the handle.
    char error[CURL_ERROR_SIZE] = {};
};

}  // namespace

WebRequestEngine::WebRequestEngine(World& world) {
    GlobalInit();
    _multi = curl_multi_init();
    _hook = world.loop().Hook(FramePhase::Input, [this] { Poll(); }, -100);
}

WebRequestEngine::~WebRequestEngine() {
    // The world's objects are gone: end what is in flight without running completion callbacks.
    // A callback may own its request (a coroutine's completion source), so it is destroyed only
    // once the request is off the list and nothing touches the request any more.
    while (!_requests.empty()) {
        // The loop relies on Abort taking the request off _requests; otherwise it would not end.
        WebRequest& request = *_requests.back();
        std::function<void(WebRequest&)> completed = std::move(request._completed);
        request._completed = nullptr;
        request.Abort();
    }
    curl_multi_cleanup(Multi(_multi));
}

// Only prepares the transfer; no data moves until Poll. curl keeps the addresses of the request,
// its _body and the bytes of its _requestBody, so the request must stay where it is, with its body
// unchanged, until Remove.
void WebRequestEngine::Start(WebRequest& request) {
    CURL* easy = curl_easy_init();
    auto* state = new TransferState();
    curl_easy_setopt(easy, CURLOPT_PRIVATE, state);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->error);
    curl_easy_setopt(easy, CURLOPT_URL, request._url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request._timeoutMilliseconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request._body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
        static_cast<WebRequest*>(user)->OnHeaderLine(std::string_view(data, size * count));
        return size * count;
    });
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);

    if (request._method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request._method == "HEAD") {
        // Without NOBODY curl would wait for a body that the answer to a HEAD does not carry.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request._method.c_str());
    }
    if (request._hasBody || request._method == "POST" || request._method == "PUT") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(request._requestBody.data()));
        // The explicit size lets the body contain zero bytes; curl would otherwise measure it as a
        // C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request._requestBody.size()));
    }

    // A bare "Expect:" removes the header curl may add for larger bodies, which would make it wait
    // for a 100 answer before sending them.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    bool hasContentType = false;
    for (const auto& [name, value] : request._requestHeaders) {
        hasContentType = hasContentType || strcasecmp(name.c_str(), "Content-Type") == 0;
        // "Name;" sends a header with an empty value; "Name:" would remove it.
        headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // curl would otherwise label the body as a URL-encoded form.
    if (request._hasBody && !hasContentType) headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // curl does not copy the list, so it is kept here for Remove to free after the handle.
    request._headerList = headers;

    const std::filesystem::path& caFile = request._caFile.empty() ? WebRequest::defaultCaFile() : request._caFile;
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    if (const auto& certificate = request._certificate) {
        curl_blob cert{const_cast<std::uint8_t*>(certificate->certificate.data()), certificate->certificate.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_SSLCERT_BLOB, &cert);
        // A PKCS#12 bundle carries its key with it, so only PEM needs the second blob.
        if (certificate->format == ClientCertificate::Format::Pkcs12) {
            curl_easy_setopt(easy, CURLOPT_SSLCERTTYPE, "P12");
        } else {
            curl_easy_setopt(easy, CURLOPT_SSLCERTTYPE, "PEM");
            curl_blob key{const_cast<std::uint8_t*>(certificate->key.data()), certificate->key.size(), CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_SSLKEY_BLOB, &key);
            curl_easy_setopt(easy, CURLOPT_SSLKEYTYPE, "PEM");
        }
        if (!certificate->password.empty()) curl_easy_setopt(easy, CURLOPT_KEYPASSWD, certificate->password.c_str());
    }

    request._handle = easy;
    request._engine = this;
    _requests.push_back(&request);
    curl_multi_add_handle(Multi(_multi), easy);
}

void WebRequestEngine::Refuse(WebRequest& request) {
    request._engine = this;
    _requests.push_back(&request);  // without a transfer handle
}

// Undoes Start, and Refuse too, where there is no handle to release. The state pointer is fetched
// while the handle exists, the handle leaves the multi before its clean-up, and the state and
// header list go last because curl may use them until then.
void WebRequestEngine::Remove(WebRequest& request) {
    CURL* easy = static_cast<CURL*>(request._handle);
    if (easy != nullptr) {
        TransferState* state = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &state);
        curl_multi_remove_handle(Multi(_multi), easy);
        curl_easy_cleanup(easy);
        delete state;
    }
    curl_slist_free_all(static_cast<curl_slist*>(request._headerList));
    request._headerList = nullptr;
    request._handle = nullptr;
    request._engine = nullptr;
    std::erase(_requests, &request);
}

void WebRequestEngine::Complete(WebRequest& request, int code) {
    if (code == kRefused) {
        Remove(request);
        request.Finish(WebRequestResult::ConnectionError, WebFailure::BadMethod, "Refused the method: not an HTTP token");
        return;
    }
    CURL* easy = static_cast<CURL*>(request._handle);
    TransferState* state = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &state);
    long responseCode = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    const auto curlCode = static_cast<CURLcode>(code);
    // Not every failure fills the buffer; the general text for the code then stands in. The text
    // is copied because Remove frees the buffer.
    std::string message = state->error[0] != '\0' ? state->error : curl_easy_strerror(curlCode);
    // Detached before Finish, so whatever runs from there finds the request already off the list.
    // The handle's data must be read above this line.
    Remove(request);
    const Classified kind = Classify(curlCode, responseCode, message);
    request._responseCode = responseCode;
    if (kind.result == WebRequestResult::Success) message.clear();
    if (kind.result == WebRequestResult::ProtocolError) message = request._statusLine;
    request.Finish(kind.result, kind.failure, std::move(message));
}

void WebRequestEngine::Poll() {
    if (_requests.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(_multi), &running);
    int left = 0;
    // Endings are gathered first because Complete erases from _requests, which would break a loop
    // over it.
    std::vector<std::pair<WebRequest*, int>> done;
    for (WebRequest* request : _requests) {
        if (request->_handle == nullptr) done.emplace_back(request, kRefused);
    }
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (WebRequest* request : _requests) {
            // The message is valid only until its handle is removed, so the result is copied out
            // now.
            if (request->_handle == message->easy_handle) done.emplace_back(request, message->data.result);
        }
    }
    // Completion callbacks may destroy other requests; finish only those still in flight.
    for (const auto& [request, code] : done) {
        // Compares addresses only; a request destroyed by an earlier callback must not be
        // dereferenced.
        if (std::find(_requests.begin(), _requests.end(), request) == _requests.end()) continue;
        try {
            Complete(*request, code);
        } catch (...) {
            // An exception from one completion must not keep the rest of `done` from being
            // finished: curl reports each ending just once.
            Log::Exception(std::current_exception());
        }
    }
}

// Moves no data itself; the next Poll does. A refused request has no socket, so with nothing else
// in flight the wait can run its full length.
void WebRequestEngine::WaitForActivity(int milliseconds) {
    if (_requests.empty()) return;
    int ready = 0;
    curl_multi_poll(Multi(_multi), nullptr, 0, milliseconds, &ready);
}

}  // namespace Engine::Net
