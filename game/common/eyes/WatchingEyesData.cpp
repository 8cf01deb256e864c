/*
 * Binds the tuning values to the names used in asset data; a value the data leaves out is meant to
 * keep its default from the header.
 */
#include "game/common/eyes/WatchingEyesData.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::WatchingEyes::Data {

void WatchingEyesData::Reflect(Engine::TypeBuilder<WatchingEyesData>& t) {
    t.Field("_speed", &WatchingEyesData::_speed)
        .Field("_semiMajorAxisDistance", &WatchingEyesData::_semiMajorAxisDistance)
        .Field("_eccentricity", &WatchingEyesData::_eccentricity)
        .Field("_duration", &WatchingEyesData::_duration);
}

}  // namespace Curova::WatchingEyes::Data
