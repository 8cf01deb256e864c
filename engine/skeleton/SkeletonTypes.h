#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::Skeletal {

// Registers SkeletonAnimation and BoneOverride, and the loader of skeleton files
// (Ref<SkeletonData> fields name a file under content/skeletons/).
void RegisterSkeletonTypes(TypeRegistry& registry);

}  // namespace Engine::Skeletal
