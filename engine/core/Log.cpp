/*
 * Turns every log call into one LogEntry and passes it to each installed sink, or to standard
 * error when there is none. All levels end in Log::Write, which builds the entry first and then
 * holds the list's mutex while the sinks run. The same mutex guards adding and removing sinks and
 * is not recursive, so a sink must not call back into Log from its Write.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "engine/core/Object.h"

namespace Engine {
namespace {

struct SinkList {
    std::mutex mutex;
    std::vector<ILogSink*> sinks;
};

// Built on first use, so logging also works during static initialisation.
SinkList& Sinks() {
    static SinkList list;
    return list;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    // Reached only by a value outside the enum.
    return "?";
}

void StandardErrorSink::Write(const LogEntry& entry) {
    if (entry.contextName.empty()) {
        // Passing data() to %s relies on ToString returning views of string literals, which end in
        // a null character.
        std::fprintf(stderr, "[%s] %s\n", ToString(entry.level).data(), entry.message.c_str());
    } else {
        std::fprintf(stderr, "[%s] %s (%s)\n", ToString(entry.level).data(), entry.message.c_str(),
                     entry.contextName.c_str());
    }
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), {}, 0};
    if (context != nullptr) {
        entry.contextName = context->name();
        entry.contextInstanceId = context->GetInstanceID();
    }
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    if (list.sinks.empty()) {
        StandardErrorSink().Write(entry);
        return;
    }
    for (ILogSink* sink : list.sinks) sink->Write(entry);
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Exception, error.what(), context);
}

void Log::Exception(const std::exception_ptr& error, const Object* context) {
    try {
        // Rethrowing is the way to get at the exception's type; a null pointer must not be
        // rethrown and gets its own text.
        if (error) std::rethrow_exception(error);
        Write(LogLevel::Exception, "null exception", context);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception", context);
    }
}

void Log::AddSink(ILogSink* sink) {
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    list.sinks.push_back(sink);
}

void Log::RemoveSink(ILogSink* sink) {
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    // Searches from the back, so a sink added twice loses its latest entry. With {a, b, a},
    // removing a leaves {a, b}; an unknown sink changes nothing.
    auto it = std::find(list.sinks.rbegin(), list.sinks.rend(), sink);
    if (it != list.sinks.rend()) list.sinks.erase(std::next(it).base());
}

}  // namespace Engine
