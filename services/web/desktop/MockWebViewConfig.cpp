#include "services/web/desktop/MockWebViewConfig.h"

#include "engine/data/TypeBuilder.h"
#include "services/web/desktop/MockWebViewWindow.h"

namespace External::WV::Mock {

void MockWebViewConfig::Reflect(Engine::TypeBuilder<MockWebViewConfig>& t) { t.Field("Window", &MockWebViewConfig::_window); }

}  // namespace External::WV::Mock
