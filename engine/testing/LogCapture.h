#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::Testing {

// Captures log lines while it lives (they do not reach standard error).
class LogCapture final : public ILogSink {
public:
    LogCapture() { Log::AddSink(this); }
    ~LogCapture() override { Log::RemoveSink(this); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override { _entries.push_back(entry); }

    const std::vector<LogEntry>& entries() const { return _entries; }
    // The messages alone, in order.
    std::vector<std::string> messages() const;
    // Lines of that level whose message contains `text`.
    int Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(std::string_view text) const;
    // Errors and exceptions together: what a test usually asserts is absent.
    int failureCount() const { return Count(LogLevel::Error) + Count(LogLevel::Exception); }
    void Clear() { _entries.clear(); }
    // All messages, one per line, for assertion failure output.
    std::string Dump() const;

private:
    std::vector<LogEntry> _entries;
};

}  // namespace Engine::Testing
