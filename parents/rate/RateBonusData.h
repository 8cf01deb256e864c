#pragma once

namespace Curova::Rate {

// The preferences group of the bonus flag and its one key.
struct RateBonusData {
    static constexpr const char* kGroup = "RateBonusData";
    static constexpr const char* kDownloadedJsonDataKey = "MoreApps_RateBonus_DownloadedJsonData";
};

}  // namespace Curova::Rate
