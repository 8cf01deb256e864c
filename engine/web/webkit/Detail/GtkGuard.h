#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace Engine::Web::WebKit::Detail {

// Runs the body of a GLib callback: what it throws is logged, never let through C frames.
template <class Body>
void Guarded(const Body& body) noexcept {
    try {
        body();
    } catch (...) {
        try {
            Log::Exception(std::current_exception());
        } catch (...) {
        }
    }
}

}  // namespace Engine::Web::WebKit::Detail
