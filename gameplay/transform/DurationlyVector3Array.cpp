/*
 * Adds the list of points to what DurationData registers, so one asset carries both the length and
 * the path.
 */
#include "gameplay/transform/DurationlyVector3Array.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::Datas {

void DurationlyVector3Array::Reflect(Engine::TypeBuilder<DurationlyVector3Array>& t) {
    t.Base<DurationData>().Field("_vector3values", &DurationlyVector3Array::_vector3values);
}

}  // namespace CoreFramework::TransformModule::Datas
