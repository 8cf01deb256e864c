#pragma once

#include <memory>
#include <string>

namespace Curova::App {

// A plain HTTP endpoint on 127.0.0.1 (a free port) that answers every GET with 200 "OK": what
// the connectivity probe asks of the maker's endpoint, for a run that should count as online
// without leaving the machine. It serves from a thread of its own and stops in its destructor.
class ProbeResponder {
public:
    // Throws std::runtime_error when no port can be bound.
    ProbeResponder();
    ~ProbeResponder();
    ProbeResponder(const ProbeResponder&) = delete;
    ProbeResponder& operator=(const ProbeResponder&) = delete;

    // "http://127.0.0.1:PORT/".
    std::string Url() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Curova::App
