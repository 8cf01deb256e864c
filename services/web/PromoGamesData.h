#pragma once

#include <string>

#include "engine/json/JsonTraits.h"

namespace External::WV::Data {

// One promoted app, as the "promoGames" message carries it.
struct PromoGamesData {
    std::string Image;        // address of the app's picture
    std::string UrlScheme;    // scheme by which the app's presence is tested
    std::string AppStoreUrl;  // address of its store page
    std::string AppIdentifier;
    bool Installed = false;

    static void DescribeJson(Engine::Text::JsonRecord<PromoGamesData>& r) {
        r.Member("Image", &PromoGamesData::Image)
            .Member("UrlScheme", &PromoGamesData::UrlScheme)
            .Member("AppStoreUrl", &PromoGamesData::AppStoreUrl)
            .Member("AppIdentifier", &PromoGamesData::AppIdentifier)
            .Member("Installed", &PromoGamesData::Installed);
    }
};

}  // namespace External::WV::Data
