/*
 * Binds the tuning fields of a scroll to the names under which content sets them. Values go
 * straight into the members that the getters return, so code reading the configuration needs no
 * separate lookup or copy step.
 */
#include "utils/scroll/BaseScrollConfiguration.h"

#include "engine/data/TypeBuilder.h"

namespace Scroll {

void BaseScrollConfiguration::Reflect(Engine::TypeBuilder<BaseScrollConfiguration>& t) {
    // The strings are the keys content uses, so renaming a member is harmless while its string
    // stays, but changing a string cuts off existing content. The three public switches have no
    // leading underscore in their keys either. Binding goes to the member itself, so the
    // greater-than-0 check in SetDistanceObjectsValue covers only changes made through that
    // setter.
    t.Field("_scrollType", &BaseScrollConfiguration::_scrollType)
        .Field("_clampSpeedValue", &BaseScrollConfiguration::_clampSpeedValue)
        .Field("_clampDragValue", &BaseScrollConfiguration::_clampDragValue)
        .Field("_clampInertiaDelayValue", &BaseScrollConfiguration::_clampInertiaDelayValue)
        .Field("_inertiaRestriction", &BaseScrollConfiguration::_inertiaRestriction)
        .Field("_countObjectsCreatedBeforeCurrent",
               &BaseScrollConfiguration::_countObjectsCreatedBeforeCurrent)
        .Field("_hideObjectBorderPosition", &BaseScrollConfiguration::_hideObjectBorderPosition)
        .Field("_distanceObjectsValue", &BaseScrollConfiguration::_distanceObjectsValue)
        .Field("isScrollInfinite", &BaseScrollConfiguration::isScrollInfinite)
        .Field("isScrollSnapping", &BaseScrollConfiguration::isScrollSnapping)
        .Field("_animationCurveEase", &BaseScrollConfiguration::_animationCurveEase)
        .Field("_snapAnimationDurationClampValue", &BaseScrollConfiguration::_snapAnimationDurationClampValue)
        .Field("isScrollShouldResizing", &BaseScrollConfiguration::isScrollShouldResizing)
        .Field("_objectMinSizeValue", &BaseScrollConfiguration::_objectMinSizeValue)
        .Field("_objectMaxSizeValue", &BaseScrollConfiguration::_objectMaxSizeValue)
        .Field("_selfInitialize", &BaseScrollConfiguration::_selfInitialize);
}

}  // namespace Scroll
