#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"

namespace Curova::Common {

// An editor-wired event carrying a list of points.
using Vector3CollectionEvent = Engine::Event<std::vector<Engine::Vector3>>;

}  // namespace Curova::Common
