/*
 * Lets an event or a caller swap the box of a clamper at run time, by forwarding the data to the
 * referenced component without reading it.
 */
#include "gameplay/transform/BoundsDataChangerProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void BoundsDataChangerProxy::Reflect(Engine::TypeBuilder<BoundsDataChangerProxy>& t) {
    t.Field("_screenBoundsPosition", &BoundsDataChangerProxy::_screenBoundsPosition)
        .Method("SetValue", &BoundsDataChangerProxy::SetValue);
}

void BoundsDataChangerProxy::SetValue(Datas::BoundsData* value) {
    if (auto* changer = _screenBoundsPosition.Get()) {
        // A null value is passed on as well; only the clamper reference is tested here.
        changer->ChangeData(value);
    } else {
        Engine::Log::Error("[BoundsDataChangerProxy] No box clamper to change", this);
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
