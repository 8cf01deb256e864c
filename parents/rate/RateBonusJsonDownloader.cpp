#include "parents/rate/RateBonusJsonDownloader.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Resources.h"
#include "parents/rate/RateBonusData.h"
#include "parents/rate/RateBonusDataConfig.h"
#include "parents/rate/RateBonusProperty.h"
#include "utils/storage/PrefsStorage.h"

namespace Curova::Rate {

void RateBonusJsonDownloader::Reflect(Engine::TypeBuilder<RateBonusJsonDownloader>& t) {
    t.Field("_rateBonusDataConfig", &RateBonusJsonDownloader::_rateBonusDataConfig);
}

void RateBonusJsonDownloader::Start() {
    Utils::Storage::PrefsStorage storage(RateBonusData::kGroup);
    if (storage.IsExists(RateBonusData::kDownloadedJsonDataKey)) return;
    const RateBonusDataConfig* config = _rateBonusDataConfig.Get();
    if (config == nullptr || config->TestFilePath().empty()) return;
    const std::optional<std::string> text = Engine::Resources::LoadText(config->TestFilePath());
    if (!text) return;
    const std::optional<RateBonusProperty> record = RateBonusProperty::Parse(*text);
    if (!record) {
        Engine::Log::Error("[RateBonusJsonDownloader] " + config->TestFilePath() + " is not a bonus record", this);
        return;
    }
    storage.Save(RateBonusData::kDownloadedJsonDataKey, record->IsActive);
}

}  // namespace Curova::Rate
