/*
 * Reads the permission's state afresh at every query and caches nothing, so a change of permission
 * counts from the next query on.
 */
#include "game/common/eyes/WatchingEyesFilter.h"

#include "engine/data/TypeBuilder.h"
#include "game/common/eyes/WatchingEyesPermission.h"

namespace Curova::WatchingEyes {

void WatchingEyesFilter::Reflect(Engine::TypeBuilder<WatchingEyesFilter>& t) {
    t.Base<CoreFramework::FiltersModule::IFilterBehaviour>().Field("_watchingPermission", &WatchingEyesFilter::_watchingPermission);
}

bool WatchingEyesFilter::IsPermitted() { return _watchingPermission && _watchingPermission->PermissionState(); }

}  // namespace Curova::WatchingEyes
