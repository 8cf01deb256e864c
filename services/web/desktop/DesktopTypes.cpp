#include "services/web/desktop/DesktopTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/UITypes.h"
#include "services/web/desktop/MockWebViewConfig.h"
#include "services/web/desktop/MockWebViewWindow.h"

namespace External::WV::Mock {

void RegisterDesktopTypes(Engine::TypeRegistry& registry) {
    Engine::UI::RegisterUITypes(registry);
    registry.Register<MockWebViewWindow>("External.WV.Mock.MockWebViewWindow");
    registry.Register<MockWebViewConfig>("External.WV.Mock.MockWebViewConfig");
}

}  // namespace External::WV::Mock
