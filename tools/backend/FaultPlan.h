#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace Backend {

enum class Listener { Api, Ingest, Probe };

// How one answer goes wrong.
enum class FaultKind {
    Delay,             // the answer comes `value` milliseconds late
    Status,            // the HTTP status `value`, the request not served
    DropAfterHeaders,  // the status line and headers, then the connection closes
    DropMidBody,       // half the body, then the connection closes
    NotJson,           // status 200 and a body that is not JSON
    CutShort,          // the first half of the answer's line
    TwoLines,          // the answer's line, then a second line
    OtherShape,        // a JSON object without the envelope's members
    ErrorEnvelope,     // an error envelope of code `value`, the request not served
};

struct Fault {
    FaultKind kind = FaultKind::Status;
    int value = 0;
    int count = -1;  // the number of requests it spoils; -1 until cleared

    // {"kind": "status", "value": 500, "count": 2}; throws std::invalid_argument for another shape.
    static Fault FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;
};

std::optional<Listener> ListenerNamed(const std::string& name);  // "api", "ingest", "probe"
std::optional<FaultKind> FaultKindNamed(const std::string& name);  // "delay", "status", "drop-after-headers", ...
const char* NameOf(Listener listener);
const char* NameOf(FaultKind kind);

// Faults waiting for the next requests, per listener and path (the request's path as sent,
// without the query: "/v1/user/whoami", "/track", "/"). Thread-safe.
class FaultPlan {
public:
    void Set(Listener listener, const std::string& path, Fault fault);
    void Clear();
    // The fault for this request, counted down; nullopt when the path has none.
    std::optional<Fault> Take(Listener listener, const std::string& path);
    // Whether a fault set for this path still waits for a request: a test that set one for a
    // single request learns from it when that request has reached the backend.
    bool Pending(Listener listener, const std::string& path);

private:
    std::mutex _mutex;
    std::map<std::pair<Listener, std::string>, Fault> _faults;
};

}  // namespace Backend
