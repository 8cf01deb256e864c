#include "services/web/AppIdCheck.h"

#include "engine/data/TypeBuilder.h"

namespace External::WV::CheckInstalledApps {

void AppIdRow::Reflect(Engine::TypeBuilder<AppIdRow>& t) {
    t.Field("appKey", &AppIdRow::appKey).Field("packageId", &AppIdRow::packageId);
}

void AppIdCheck::Reflect(Engine::TypeBuilder<AppIdCheck>& t) { t.Field("rows", &AppIdCheck::_rows); }

}  // namespace External::WV::CheckInstalledApps
