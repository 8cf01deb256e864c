#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };

// One line of the log. The context is copied out of the object at write time, so an entry stays
// valid after the object is gone.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string contextName;  // empty when no context object was given
    int contextInstanceId = 0;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The process-wide log. Lines go to every installed sink; with no sink installed they go to
// standard error. Main thread and worker threads may both write: sinks are called under a lock.
class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    // Logs the exception's what() (or "unknown exception") at exception level.
    static void Exception(const std::exception_ptr& error, const Object* context = nullptr);
    static void Exception(const std::exception& error, const Object* context = nullptr);

    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // Sinks are not owned; remove a sink before destroying it.
    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);
};

// Writes "[level] message" lines to standard error.
class StandardErrorSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
};

std::string_view ToString(LogLevel level);

}  // namespace Engine
