#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Analytics {

// The launch state of the install: the launch count, the first launch, every app version that
// has run. Stored as {"_session", "_launchFirstTime", "_isSendAttributions", "_appAllVersion"};
// each setter raises the modified handler after the change.
class AnalyticData {
public:
    static void DescribeJson(Engine::Text::JsonRecord<AnalyticData>& r);

    // Launches counted so far; 0 before the first.
    int Session() const { return _session; }
    void SetSession(int value);
    // Whole seconds since 1970-01-01 00:00 UTC of the first launch; 0 before it.
    std::int64_t LaunchFirstTime() const { return _launchFirstTime; }
    void SetLaunchFirstTime(std::int64_t value);
    // Every version that has run, oldest first.
    const std::vector<std::string>& AppAllVersion() const { return _appAllVersion; }
    void SetAppAllVersion(std::vector<std::string> value);

    // Called after every change through a setter; an empty handler does nothing.
    void SetModifiedHandler(std::function<void()> handler) { _modified = std::move(handler); }

private:
    void RaiseModified() const;

    std::int32_t _session = 0;
    std::int64_t _launchFirstTime = 0;
    bool _isSendAttributions = false;  // stored, never read
    std::vector<std::string> _appAllVersion;
    std::function<void()> _modified;
};

}  // namespace Analytics
