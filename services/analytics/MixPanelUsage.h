#pragma once

#include "engine/json/JsonRecord.h"

namespace Analytics {

// Which analytics projects the events go to, from the backend's custom data
// "mixPanelUsageType"; stored under its own member names.
struct MixPanelUsage {
    // The routing is known for this run.
    bool InfoIsLoaded = false;
    // Every event to the app panel and to the common panel.
    bool BothPanels = false;
    bool AppPanelOnly = false;
    bool CommonMoreAppsOnly = false;

    static void DescribeJson(Engine::Text::JsonRecord<MixPanelUsage>& r) {
        r.Member("InfoIsLoaded", &MixPanelUsage::InfoIsLoaded)
            .Member("BothPanels", &MixPanelUsage::BothPanels)
            .Member("AppPanelOnly", &MixPanelUsage::AppPanelOnly)
            .Member("CommonMoreAppsOnly", &MixPanelUsage::CommonMoreAppsOnly);
    }
};

}  // namespace Analytics
