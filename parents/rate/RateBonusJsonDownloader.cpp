/*
 * Fills one stored boolean from two sources, a local text resource and a web answer, both read as
 * a RateBonusProperty. Start writes only while the key is absent, whereas DownloadAsync may also
 * overwrite a value, except a readable false with true.
 */
#include "parents/rate/RateBonusJsonDownloader.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Resources.h"
#include "parents/rate/RateBonusData.h"
#include "parents/rate/RateBonusDataConfig.h"
#include "parents/rate/RateBonusProperty.h"
#include "utils/net/WebRequestSender.h"
#include "utils/storage/PrefsStorage.h"

namespace Curova::Rate {
namespace {

// True when the stored flag is a readable false; an unreadable value protects nothing.
bool IsStoredOff(const Utils::Storage::PrefsStorage& storage) {
    // An absent key is not a stored false, so a first fetched true may be saved.
    if (!storage.IsExists(RateBonusData::kDownloadedJsonDataKey)) return false;
    try {
        return !storage.Load<bool>(RateBonusData::kDownloadedJsonDataKey);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void RateBonusJsonDownloader::Reflect(Engine::TypeBuilder<RateBonusJsonDownloader>& t) {
    t.Field("_rateBonusDataConfig", &RateBonusJsonDownloader::_rateBonusDataConfig);
}

void RateBonusJsonDownloader::Start() {
    Utils::Storage::PrefsStorage storage(RateBonusData::kGroup);
    // Presence alone decides, so even an unreadable value keeps the resource from being read.
    if (storage.IsExists(RateBonusData::kDownloadedJsonDataKey)) return;
    const RateBonusDataConfig* config = _rateBonusDataConfig.Get();
    if (config == nullptr || config->TestFilePath().empty()) return;
    const std::optional<std::string> text = Engine::Resources::LoadText(config->TestFilePath());
    if (!text) return;
    // An object without "isActive" still parses and gives false, which is then stored and holds
    // against a later fetched true.
    const std::optional<RateBonusProperty> record = RateBonusProperty::Parse(*text);
    if (!record) {
        Engine::Log::Error("[RateBonusJsonDownloader] " + config->TestFilePath() + " is not a bonus record", this);
        return;
    }
    storage.Save(RateBonusData::kDownloadedJsonDataKey, record->IsActive);
}

Engine::Async::Task<> RateBonusJsonDownloader::DownloadAsync(std::string url) {
    if (url.empty()) co_return;
    const Utils::WebRequestSender sender;
    const std::unique_ptr<RateBonusProperty> record =
        co_await sender.GetRequest<std::unique_ptr<RateBonusProperty>>(std::move(url));
    // Null means the answer arrived but was no record; transport and HTTP errors leave the await
    // as exceptions instead.
    if (record == nullptr) co_return;
    Utils::Storage::PrefsStorage storage(RateBonusData::kGroup);
    // Checked after the await, against the value stored at that moment. Stored "false" with a
    // fetched true stops here; an absent, "true" or unreadable value is overwritten.
    if (record->IsActive && IsStoredOff(storage)) co_return;
    storage.Save(RateBonusData::kDownloadedJsonDataKey, record->IsActive);
}

}  // namespace Curova::Rate
