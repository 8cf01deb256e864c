/*
 * Searches and formats the captured entries by scanning them in the order they were written,
 * matching text as a case-sensitive substring.
 */
#include "engine/testing/LogCapture.h"

namespace Engine::Testing {

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int count = 0;
    for (const LogEntry& entry : _entries) {
        // An empty text is found at position 0 of every message, so Count(level) counts all lines
        // of that level; failureCount relies on this.
        if (entry.level == level && entry.message.find(text) != std::string::npos) ++count;
    }
    return count;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const LogEntry& entry : _entries) {
        if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> LogCapture::messages() const {
    std::vector<std::string> messages;
    messages.reserve(_entries.size());
    for (const LogEntry& entry : _entries) messages.push_back(entry.message);
    return messages;
}

std::string LogCapture::Dump() const {
    std::string text;
    for (const LogEntry& entry : _entries) {
        text += "[" + std::string(ToString(entry.level)) + "] " + entry.message + "\n";
    }
    return text;
}

}  // namespace Engine::Testing
