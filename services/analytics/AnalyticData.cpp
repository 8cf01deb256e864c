/*
 * Maps the launch state to its four stored members; every setter writes its field first and only
 * then raises the shared handler, so a handler that reads the object sees the new value.
 */
#include "services/analytics/AnalyticData.h"

#include "engine/json/JsonTraits.h"

namespace Analytics {

// The handler is not described here, so it is no part of the stored record.
void AnalyticData::DescribeJson(Engine::Text::JsonRecord<AnalyticData>& r) {
    r.Member("_session", &AnalyticData::_session)
        .Member("_launchFirstTime", &AnalyticData::_launchFirstTime)
        .Member("_isSendAttributions", &AnalyticData::_isSendAttributions)
        .Member("_appAllVersion", &AnalyticData::_appAllVersion);
}

void AnalyticData::SetSession(int value) {
    _session = value;
    RaiseModified();
}

void AnalyticData::SetLaunchFirstTime(std::int64_t value) {
    _launchFirstTime = value;
    RaiseModified();
}

void AnalyticData::SetAppAllVersion(std::vector<std::string> value) {
    _appAllVersion = std::move(value);
    RaiseModified();
}

void AnalyticData::RaiseModified() const {
    if (_modified) _modified();
}

}  // namespace Analytics
