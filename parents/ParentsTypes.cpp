#include "parents/ParentsTypes.h"

#include "parents/screens/ScreensTypes.h"

namespace Parents {

void RegisterParentsTypes(Engine::TypeRegistry& registry) {
    Molarix::UI::RegisterScreensTypes(registry);
}

}  // namespace Parents
