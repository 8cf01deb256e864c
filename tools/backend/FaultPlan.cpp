/*
 * Turns JSON descriptions into checked faults and keeps them until requests use them up. Set
 * stores one fault per listener and path, Take hands it out and counts it down, and Pending looks
 * without counting. One mutex guards the map in all of these, so a limited fault is not handed out
 * more often than its count.
 */
#include "tools/backend/FaultPlan.h"

#include <stdexcept>

namespace Backend {
namespace {

// Read in both directions, by FaultKindNamed and NameOf, so a name that ToJson writes is one
// FromJson accepts.
constexpr std::pair<FaultKind, const char*> kKindNames[] = {
    {FaultKind::Delay, "delay"},
    {FaultKind::Status, "status"},
    {FaultKind::DropAfterHeaders, "drop-after-headers"},
    {FaultKind::DropMidBody, "drop-mid-body"},
    {FaultKind::NotJson, "not-json"},
    {FaultKind::CutShort, "cut-short"},
    {FaultKind::TwoLines, "two-lines"},
    {FaultKind::OtherShape, "other-shape"},
    {FaultKind::ErrorEnvelope, "error-envelope"},
};
constexpr std::pair<Listener, const char*> kListenerNames[] = {
    {Listener::Api, "api"}, {Listener::Ingest, "ingest"}, {Listener::Probe, "probe"}};

}  // namespace

std::optional<Listener> ListenerNamed(const std::string& name) {
    for (const auto& [listener, text] : kListenerNames) {
        if (name == text) return listener;
    }
    return std::nullopt;
}

std::optional<FaultKind> FaultKindNamed(const std::string& name) {
    for (const auto& [kind, text] : kKindNames) {
        if (name == text) return kind;
    }
    return std::nullopt;
}

const char* NameOf(Listener listener) {
    for (const auto& [value, text] : kListenerNames) {
        if (value == listener) return text;
    }
    return "?";
}

const char* NameOf(FaultKind kind) {
    for (const auto& [value, text] : kKindNames) {
        if (value == kind) return text;
    }
    return "?";
}

Fault Fault::FromJson(const nlohmann::json& json) {
    // The order matters: operator[] on a const object needs the key to exist, so contains is asked
    // first.
    if (!json.is_object() || !json.contains("kind") || !json["kind"].is_string())
        throw std::invalid_argument("a fault needs a \"kind\"");
    const auto kind = FaultKindNamed(json["kind"].get<std::string>());
    if (!kind) throw std::invalid_argument("unknown fault kind \"" + json["kind"].get<std::string>() + "\"");
    // With no "value" or "count" the fault has value 0 and lasts until cleared; the range checks
    // below then refuse a status or delay fault that gave no value.
    Fault fault{*kind, 0, -1};
    if (json.contains("value")) {
        if (!json["value"].is_number_integer()) throw std::invalid_argument("\"value\" must be an integer");
        fault.value = json["value"].get<int>();
    }
    if (json.contains("count")) {
        if (!json["count"].is_number_integer() || json["count"].get<int>() < -1 || json["count"].get<int>() == 0)
            throw std::invalid_argument("\"count\" must be a positive integer or -1");
        fault.count = json["count"].get<int>();
    }
    if (fault.kind == FaultKind::Status && (fault.value < 100 || fault.value > 599))
        throw std::invalid_argument("a status fault needs an HTTP status as \"value\"");
    if (fault.kind == FaultKind::Delay && fault.value <= 0)
        throw std::invalid_argument("a delay fault needs milliseconds as \"value\"");
    return fault;
}

nlohmann::json Fault::ToJson() const { return {{"kind", NameOf(kind)}, {"value", value}, {"count", count}}; }

void FaultPlan::Set(Listener listener, const std::string& path, Fault fault) {
    std::lock_guard lock(_mutex);
    // Replaces a fault already set for this pair, along with what was left of its count.
    _faults[{listener, path}] = fault;
}

void FaultPlan::Clear() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

std::optional<Fault> FaultPlan::Take(Listener listener, const std::string& path) {
    std::lock_guard lock(_mutex);
    const auto it = _faults.find({listener, path});
    if (it == _faults.end()) return std::nullopt;
    // Copied before the erase below invalidates the iterator; the copy carries the count as it
    // stood before this request.
    const Fault fault = it->second;
    // A count of 2 drops to 1 on the first call and to 0 on the second, which removes the entry,
    // so a third call finds nothing. A count of -1 fails the first test and is not lowered.
    if (it->second.count > 0 && --it->second.count == 0) _faults.erase(it);
    return fault;
}

bool FaultPlan::Pending(Listener listener, const std::string& path) {
    std::lock_guard lock(_mutex);
    // A fault with count -1 stays pending however many requests took it, until Clear.
    return _faults.contains({listener, path});
}

}  // namespace Backend
