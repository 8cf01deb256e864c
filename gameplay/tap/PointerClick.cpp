/*
 * Binds the click gate for scene data and hands its whole decision to PassPosition, so a click is
 * filtered and converted by the same steps as a press or a release.
 */
#include "gameplay/tap/PointerClick.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::TapModule {

void PointerClick::Reflect(Engine::TypeBuilder<PointerClick>& t) {
    // Scene data refers to the fields and the method by these strings, so renaming one breaks
    // existing scenes.
    t.Field("_filter", &PointerClick::_filter)
        .Field("_valueTransferer", &PointerClick::_valueTransferer)
        .Field("_onClickedOnPosition", &PointerClick::_onClickedOnPosition)
        .Method("ClickedOnPosition", &PointerClick::ClickedOnPosition);
}

void PointerClick::ClickedOnPosition(Engine::Vector2 position) {
    CoreFramework::TapModule::PassPosition("PointerClick", *this, _filter, _valueTransferer,
                                           _onClickedOnPosition, position);
}

}  // namespace CoreFramework::TapModule
