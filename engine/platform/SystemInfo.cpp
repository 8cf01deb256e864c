/*
 * Collects machine facts from uname, /proc, /sys and /etc/os-release. Small helpers read one line
 * or one keyed value and give an empty string when the file or key is absent, and the callers turn
 * that into their fallback. Each public getter keeps its result in a function-local static, so the
 * reading happens at its first call. Only the device model can change later.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <thread>

namespace Engine {
namespace {

std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but whitespace has to leave here, because substr would throw for a start of
    // npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// The value of `key` in "key: value" (cpuinfo) or key="value" (os-release) lines.
std::string ValueOf(const char* path, const std::string& key, char separator) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Splits at the first separator only, so a value may contain that character itself. The
        // whole trimmed key must match, and the first matching line wins; cpuinfo repeats "model
        // name" for each processor.
        const auto at = line.find(separator);
        if (at == std::string::npos || Trim(line.substr(0, at)) != key) continue;
        std::string value = Trim(line.substr(at + 1));
        // The size check keeps a lone quote character from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string ReadDeviceModel() {
    std::string name = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return name.empty() ? std::string("PC") : name;
}

// Returns the cached string by mutable reference, so the test setter can overwrite it in place.
// References handed out by deviceModel() see the new text as well.
std::string& DeviceModel() {
    static std::string model = ReadDeviceModel();
    return model;
}

}  // namespace

const std::string& SystemInfo::deviceModel() { return DeviceModel(); }

void SystemInfo::SetDeviceModelForTesting(std::string model) {
    DeviceModel() = model.empty() ? ReadDeviceModel() : std::move(model);
}


const std::string& SystemInfo::operatingSystem() {
    static const std::string text = [] {
        struct utsname names {};
        // If uname fails, the text starts with plain "Linux", and the distribution is still
        // appended when it is known.
        std::string description = ::uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
        const std::string distribution = ValueOf("/etc/os-release", "PRETTY_NAME", '=');
        if (!distribution.empty()) description += " " + distribution;
        return description;
    }();
    return text;
}

const std::string& SystemInfo::processorType() {
    static const std::string type = ValueOf("/proc/cpuinfo", "model name", ':');
    return type;
}

int SystemInfo::processorCount() {
    // hardware_concurrency may return 0 when the number cannot be determined.
    static const int count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return count;
}

}  // namespace Engine
