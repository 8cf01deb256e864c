#include "app/ProbeResponder.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

namespace Curova::App {

struct ProbeResponder::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

ProbeResponder::ProbeResponder() : _state(std::make_unique<State>()) {
    // One request a connection: a kept-alive connection would hold up stop() for seconds.
    _state->server.set_keep_alive_max_count(1);
    _state->server.Get(".*", [](const httplib::Request&, httplib::Response& response) { response.set_content("OK", "text/plain"); });
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    if (_state->port <= 0) throw std::runtime_error("[ProbeResponder] cannot bind 127.0.0.1");
    _state->thread = std::thread([state = _state.get()] { state->server.listen_after_bind(); });
    // stop() only reaches a server whose accept loop has begun.
    while (!_state->server.is_running()) std::this_thread::yield();
}

ProbeResponder::~ProbeResponder() {
    _state->server.stop();
    if (_state->thread.joinable()) _state->thread.join();
}

std::string ProbeResponder::Url() const { return "http://127.0.0.1:" + std::to_string(_state->port) + "/"; }

}  // namespace Curova::App
