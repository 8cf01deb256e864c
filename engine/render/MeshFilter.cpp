/*
 * Registers the mesh reference as a reflected field named "mesh".
 */
#include "engine/render/MeshFilter.h"

#include "engine/data/TypeBuilder.h"

namespace Engine {

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) { t.Field("mesh", &MeshFilter::_mesh); }

}  // namespace Engine
